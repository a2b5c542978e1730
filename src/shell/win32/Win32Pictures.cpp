#include "shell/win32/Win32Pictures.h"

#ifdef _WIN32
#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>

#include "image/pixels/Scaling.h"
#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

namespace {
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
  if (FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0) {
    return Unreadable("画像として読み込めませんでした");
  }
  // The streamed types are checked against the size they were judged at.
  const bool streamed = request.format == PictureFormat::Png || request.format == PictureFormat::Jpeg;
  if (streamed && !IsJudgedSize(request, width, height)) {
    LoadedPicture changed;
    changed.status = LoadedPicture::Status::Changed;
    return changed;
  }
  IWICBitmapSource* source = frame.p;
  // Large photographs are shrunk first; the import shrinks them anyway.
  Com<IWICBitmapScaler> scaler;
  constexpr UINT kEnough = 256;
  if (request.format == PictureFormat::Jpeg && (width > kEnough || height > kEnough) &&
      SUCCEEDED(factory->CreateBitmapScaler(&scaler)) &&
      SUCCEEDED(scaler->Initialize(frame.p, std::min(width, kEnough), std::min(height, kEnough),
                                   WICBitmapInterpolationModeFant))) {
    source = scaler.p;
    width = std::min(width, kEnough);
    height = std::min(height, kEnough);
  }
  Com<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom))) {
    return Unreadable("画像として読み込めませんでした");
  }
  const bool averaged = request.format == PictureFormat::Png;
  // The crop never reaches past the rows the decoder delivers.
  const int cropWidth = std::clamp(request.cropWidth, 0, static_cast<int>(width));
  const int cropHeight = std::clamp(request.cropHeight, 0, static_cast<int>(height));
  AreaAverager averager(averaged ? cropWidth : 1, averaged ? cropHeight : 1, request.averageTo, request.averageTo);
  Picture whole(averaged ? 0 : static_cast<int>(width), averaged ? 0 : static_cast<int>(height), kWhite);
  std::vector<BYTE> row(static_cast<size_t>(width) * 4);
  std::vector<ColourWord> colours(width);
  // Row by row, so a PNG never exists whole in this program's memory.
  for (int y = 0; y < (averaged ? cropHeight : static_cast<int>(height)); ++y) {
    const WICRect rect{0, y, static_cast<INT>(width), 1};
    if (FAILED(converter->CopyPixels(&rect, width * 4, static_cast<UINT>(row.size()), row.data()))) {
      return Unreadable("画像が壊れています");
    }
    for (UINT x = 0; x < width; ++x) colours[x] = LayOver(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3], background);
    if (averaged) {
      averager.AddRow(y, colours.data());
    } else {
      std::copy(colours.begin(), colours.end(), whole.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
  }
  LoadedPicture loaded;
  loaded.status = LoadedPicture::Status::Ok;
  loaded.averaged = averaged;
  loaded.picture = averaged ? averager.Result() : std::move(whole);
  return loaded;
}

IWICImagingFactory* Factory() {
  static IWICImagingFactory* factory = [] {
    IWICImagingFactory* f = nullptr;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&f));
    return f;
  }();
  return factory;
}
}  // namespace

LoadedPicture DecodePictureFile(const std::string& path, const PictureRequest& request, ColourWord background) {
  IWICImagingFactory* factory = Factory();
  if (factory == nullptr) return Unreadable("WIC を使えません");
  Com<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream)) || FAILED(stream->InitializeFromFilename(Wide(path).c_str(), GENERIC_READ))) {
    return Unreadable("ファイルを読み込めませんでした");
  }
  return Decode(factory, stream.p, request, background);
}

LoadedPicture DecodePictureBytes(const std::vector<std::uint8_t>& bytes, const PictureRequest& request,
                                 ColourWord background) {
  IWICImagingFactory* factory = Factory();
  if (factory == nullptr) return Unreadable("WIC を使えません");
  Com<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())))) {
    return Unreadable("画像として読み込めませんでした");
  }
  return Decode(factory, stream.p, request, background);
}

bool PutClipboardDib(void* owner, const Picture& picture) {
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
  if (!ok) GlobalFree(memory);
  CloseClipboard();
  return ok;
}

std::optional<std::vector<std::uint8_t>> ClipboardDib(void* owner) {
  if (!IsClipboardFormatAvailable(CF_DIB) || !OpenClipboard(static_cast<HWND>(owner))) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> dib;
  if (HANDLE data = GetClipboardData(CF_DIB)) {
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(data));
    if (bytes != nullptr) dib.emplace(bytes, bytes + GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return dib;
}

}  // namespace dotora::win32
#endif
