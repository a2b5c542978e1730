#pragma once
// Pictures on the Windows clipboard: a device-independent bitmap (CF_DIB)
// both ways, and another program's PNG. Every picture, from a file or the
// clipboard, is decoded by the shared decoders, never by the system's.
#ifdef _WIN32
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace dotora::win32 {

// Replaces the clipboard's content with one bitmap of the picture.
bool PutClipboardDib(void* owner, const Picture& picture);
// One format's data on the clipboard: its bytes, taken only when they
// are at most kMaxClipboardBytes (a larger one is said, not copied).
struct ClipboardData {
  std::optional<std::vector<std::uint8_t>> bytes;  // none when the format is not there
  bool tooLarge = false;
};
// The clipboard's bitmap (CF_DIB; Windows makes it from CF_DIBV5 and
// CF_BITMAP too) as its bytes, a packed DIB.
ClipboardData ClipboardDib(void* owner);
// The clipboard's PNG (the registered format "PNG", which many programs
// offer beside or instead of a bitmap) as its file's bytes.
ClipboardData ClipboardPng(void* owner);

}  // namespace dotora::win32
#endif
