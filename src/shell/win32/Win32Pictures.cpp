/*
 * Decodes picture bytes through WIC and moves pictures to and from the clipboard. A decode wraps
 * the bytes in a stream, opens it with the decoder of the requested format, converts the first
 * frame to 32-bit BGRA and lays each row over the background colour. Copying builds a 24-bit DIB
 * in global memory and gives it to the clipboard; pasting returns raw bytes for the caller to
 * interpret.
 */
#include "shell/win32/Win32Pictures.h"

#ifdef _WIN32
#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "image/pixels/Scaling.h"
#include "io/ClipboardBytes.h"
#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

namespace {
// Holds one COM reference and releases it on every way out, early returns included. The & operator
// exposes the bare pointer for a call to fill, without releasing an earlier one, so use it only
// while the holder is empty.
template <typename T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p != nullptr) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

const GUID& ContainerOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return GUID_ContainerFormatPng;
    case PictureFormat::Jpeg:
      return GUID_ContainerFormatJpeg;
    case PictureFormat::Gif:
      return GUID_ContainerFormatGif;
    case PictureFormat::Bmp:
      return GUID_ContainerFormatBmp;
    case PictureFormat::Ico:
      break;
  }
  return GUID_ContainerFormatIco;
}

LoadedPicture Unreadable(const char* why) {
  LoadedPicture loaded;
  loaded.error = why;
  return loaded;
}

LoadedPicture Decode(IWICImagingFactory* factory, IWICStream* stream, const PictureRequest& request,
                     ColourWord background) {
  // The decoder of this one format, never one WIC would pick by content.
  Com<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoder(ContainerOf(request.format), nullptr, &decoder)) ||
      FAILED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand))) {
    return Unreadable("画像として読み込めませんでした");
  }
  Com<IWICBitmapFrameDecode> frame;
  UINT width = 0, height = 0;
  // Only frame 0 is read, so an animated GIF gives its first picture. An empty frame is refused
  // before its size reaches the averager or the picture.
  if (FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0) {
    return Unreadable("画像として読み込めませんでした");
  }
  // Whatever the file's own pixel format, the loop below then finds four bytes a pixel in the
  // order blue, green, red, alpha.
  Com<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom))) {
    return Unreadable("画像として読み込めませんでした");
  }
  // With request.averageTo set, each row goes straight into the area
  // average the import makes: the decoded picture is never kept whole.
  std::optional<AreaAverager> averager;
  Picture whole;
  if (request.averageTo > 0) {
    averager.emplace(static_cast<int>(width), static_cast<int>(height), request.averageTo, request.averageTo);
  } else {
    whole = Picture(static_cast<int>(width), static_cast<int>(height), kWhite);
  }
  std::vector<BYTE> row(static_cast<size_t>(width) * 4);
  // A one-row buffer for the averager; it stays empty when rows are written straight into the
  // whole picture.
  std::vector<ColourWord> colours(averager ? width : 0);
  for (int y = 0; y < static_cast<int>(height); ++y) {
    const WICRect rect{0, y, static_cast<INT>(width), 1};
    // One unreadable row rejects the picture; the rows already decoded are not returned.
    if (FAILED(converter->CopyPixels(&rect, width * 4, static_cast<UINT>(row.size()), row.data()))) {
      return Unreadable("画像が壊れています");
    }
    // Without averaging, row y starts at y * width: for width 100, row 2 starts at pixel 200.
    ColourWord* out = averager ? colours.data() : &whole.pixels[static_cast<size_t>(y) * width];
    for (UINT x = 0; x < width; ++x)
      out[x] = LayOver(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3], background);
    if (averager) averager->AddRow(y, colours.data());
  }
  LoadedPicture loaded;
  loaded.status = LoadedPicture::Status::Ok;
  loaded.picture = averager ? averager->Result() : std::move(whole);
  return loaded;
}

IWICImagingFactory* Factory() {
  // Made at the first call and kept for the life of the process. A failed creation is kept too:
  // the pointer stays null and later calls do not try again.
  static IWICImagingFactory* factory = [] {
    IWICImagingFactory* f = nullptr;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&f));
    return f;
  }();
  return factory;
}
}  // namespace

LoadedPicture DecodePictureBytes(std::span<const std::uint8_t> bytes, const PictureRequest& request,
                                 ColourWord background) {
  IWICImagingFactory* factory = Factory();
  if (factory == nullptr) return Unreadable("WIC を使えません");
  Com<IWICStream> stream;
  // The stream reads the caller's bytes in place, so they must stay alive until Decode returns.
  // The const_cast is there because the call takes a non-const pointer.
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())))) {
    return Unreadable("画像として読み込めませんでした");
  }
  return Decode(factory, stream.p, request, background);
}

bool PutClipboardDib(void* owner, const Picture& picture) {
  // DIB rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes of colour and a row of
  // 16.
  const DWORD rowBytes = (static_cast<DWORD>(picture.width) * 3 + 3) & ~3u;
  const size_t size = sizeof(BITMAPINFOHEADER) + static_cast<size_t>(rowBytes) * picture.height;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return false;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
  // Zeroes the row padding as well as the header fields not set below.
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
    // The top row goes last: with height 32, y = 0 is written to stored row 31.
    BYTE* out = bits + static_cast<size_t>(picture.height - 1 - y) * rowBytes;
    for (int x = 0; x < picture.width; ++x) {
      const ColourWord c = picture.At(x, y);
      out[3 * x] = static_cast<BYTE>(BlueOf(c));
      out[3 * x + 1] = static_cast<BYTE>(GreenOf(c));
      out[3 * x + 2] = static_cast<BYTE>(RedOf(c));
    }
  }
  GlobalUnlock(memory);
  // Opened only once the DIB is complete, so a failed allocation leaves the old contents alone and
  // other programs are kept waiting briefly.
  if (!OpenClipboard(static_cast<HWND>(owner))) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool ok = SetClipboardData(CF_DIB, memory) != nullptr;
  // After a successful SetClipboardData the system owns the memory and it must not be freed here;
  // after a failure it is still ours.
  if (!ok) GlobalFree(memory);
  CloseClipboard();
  return ok;
}

namespace {
// Copies one format's bytes out. An absent format, a busy clipboard or a failed lock gives a
// result with neither bytes nor tooLarge set; format 0 is what a failed registration returns.
ClipboardData ClipboardBytesOf(void* owner, UINT format) {
  ClipboardData held;
  if (format == 0 || !IsClipboardFormatAvailable(format) || !OpenClipboard(static_cast<HWND>(owner))) return held;
  if (HANDLE data = GetClipboardData(format)) {
    // The size first: another program's 1 GB is neither copied nor read.
    const SIZE_T size = GlobalSize(data);
    if (size > kMaxClipboardBytes) {
      held.tooLarge = true;
    } else if (const auto* bytes = static_cast<const BYTE*>(GlobalLock(data))) {
      // Copied while the clipboard is open, since the handle belongs to the clipboard. GlobalSize
      // may exceed the size first requested, so extra bytes can follow the data.
      held.bytes.emplace(bytes, bytes + size);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return held;
}
}  // namespace

ClipboardData ClipboardDib(void* owner) { return ClipboardBytesOf(owner, CF_DIB); }

// Registering a name again returns the same number, so nothing needs to be remembered between
// calls.
ClipboardData ClipboardPng(void* owner) { return ClipboardBytesOf(owner, RegisterClipboardFormatW(L"PNG")); }

}  // namespace dotora::win32
#endif
