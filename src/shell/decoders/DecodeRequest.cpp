#include "shell/decoders/DecodeRequest.h"

#include "io/DibReader.h"
#include "io/GifReader.h"
#include "io/PictureProbe.h"
#include "shell/decoders/JpegDecode.h"
#include "shell/decoders/PngStream.h"

namespace dotora {

LoadedPicture DecodeJudgedBytes(const PictureRequest& request, ColourWord background) {
  const auto bytes = request.bytes;
  switch (request.format) {
    // Every PNG goes through the shared decoder: a toolkit's reader gets
    // some forms of it wrong (16-bit colour with a transparent colour key).
    case PictureFormat::Png:
      return AveragePngBytes(bytes, request, background);
    case PictureFormat::Jpeg: {
      MemorySource source(bytes);
      return DecodeJpeg(source, request);
    }
    case PictureFormat::Gif:
      return ReadGif(bytes, background);
    case PictureFormat::Bmp:
      return ReadBitmapFile(bytes, background, request.averageTo);
    case PictureFormat::Ico:
      // Large icons keep their images as PNG.
      if (const auto png = FirstIconPng(bytes)) {
        PictureRequest inner = request;
        inner.format = PictureFormat::Png;
        inner.bytes = *png;
        return AveragePngBytes(*png, inner, background);
      }
      return ReadIconBitmap(bytes, background, request.averageTo);
  }
  return {LoadedPicture::Status::Unreadable, {}, "ファイルを読み込めませんでした"};
}

LoadedPicture DecodeRequest(ByteSource& file, const PictureRequest& request, ColourWord background) {
  if (!request.bytes.empty()) return DecodeJudgedBytes(request, background);
  if (request.format == PictureFormat::Png) return AveragePng(file, request, background);
  if (request.format == PictureFormat::Jpeg) return DecodeJpeg(file, request);
  return {LoadedPicture::Status::Unreadable, {}, "ファイルを読み込めませんでした"};
}

}  // namespace dotora
