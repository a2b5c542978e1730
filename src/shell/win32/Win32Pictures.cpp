/*
 * Writes a picture to the clipboard as a 24-bit DIB in one global memory block, and copies a
 * single format's raw bytes back out. The block is filled before the clipboard is opened, so other
 * programs are locked out only for the hand-over. Bitmap and PNG reads share one helper, which
 * leaves decoding to the caller.
 */
#include "shell/win32/Win32Pictures.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "io/ClipboardBytes.h"
#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

bool PutClipboardDib(void* owner, const Picture& picture) {
  // DIB rows end on a 4-byte boundary: a width of 5 gives 15 bytes, rounded up to 16.
  const DWORD rowBytes = (static_cast<DWORD>(picture.width) * 3 + 3) & ~3u;
  const size_t size = sizeof(BITMAPINFOHEADER) + static_cast<size_t>(rowBytes) * picture.height;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return false;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
  std::memset(header, 0, size);
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = picture.width;
  header->biHeight = picture.height;  // rows bottom-up
  header->biPlanes = 1;
  header->biBitCount = 24;
  header->biCompression = BI_RGB;
  header->biSizeImage = rowBytes * static_cast<DWORD>(picture.height);
  auto* bits = reinterpret_cast<BYTE*>(header + 1);
  for (int y = 0; y < picture.height; ++y) {
    // Row 0 of the picture goes last, since a positive biHeight means bottom-up.
    BYTE* out = bits + static_cast<size_t>(picture.height - 1 - y) * rowBytes;
    for (int x = 0; x < picture.width; ++x) {
      const ColourWord c = picture.At(x, y);
      out[3 * x] = static_cast<BYTE>(BlueOf(c));
      out[3 * x + 1] = static_cast<BYTE>(GreenOf(c));
      out[3 * x + 2] = static_cast<BYTE>(RedOf(c));
    }
  }
  GlobalUnlock(memory);
  if (!OpenClipboard(static_cast<HWND>(owner))) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool ok = SetClipboardData(CF_DIB, memory) != nullptr;
  // Once SetClipboardData succeeds the system owns the block; only a refused one is still ours to
  // free.
  if (!ok) GlobalFree(memory);
  CloseClipboard();
  return ok;
}

namespace {
ClipboardData ClipboardBytesOf(void* owner, UINT format) {
  ClipboardData held;
  // Format 0 is what a failed registration returns; it reads as absent.
  if (format == 0 || !IsClipboardFormatAvailable(format) || !OpenClipboard(static_cast<HWND>(owner))) return held;
  if (HANDLE data = GetClipboardData(format)) {
    // The size first: another program's 1 GB is neither copied nor read.
    const SIZE_T size = GlobalSize(data);
    if (size > kMaxClipboardBytes) {
      held.tooLarge = true;
    } else if (const auto* bytes = static_cast<const BYTE*>(GlobalLock(data))) {
      // Copied while locked, because the handle stays the clipboard's and may not outlive
      // CloseClipboard.
      held.bytes.emplace(bytes, bytes + size);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return held;
}
}  // namespace

ClipboardData ClipboardDib(void* owner) { return ClipboardBytesOf(owner, CF_DIB); }

ClipboardData ClipboardPng(void* owner) { return ClipboardBytesOf(owner, RegisterClipboardFormatW(L"PNG")); }

}  // namespace dotora::win32
#endif
