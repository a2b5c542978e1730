#include "shell/decoders/DecodeRequest.h"

#include "io/GifReader.h"
#include "shell/decoders/JpegDecode.h"
#include "shell/decoders/PngStream.h"

namespace dotora {

LoadedPicture DecodeRequest(ByteSource& file, const PictureRequest& request, ColourWord background,
                            const WholePictureReader& readWhole) {
  // Every PNG goes through the shared decoder: a toolkit's reader gets
  // some forms of it wrong (16-bit colour with a transparent colour key).
  if (!request.bytes.empty()) {
    if (request.format == PictureFormat::Png) return AveragePngBytes(request.bytes, request, background);
    // GIF through the one reader of our own, in both editors alike.
    if (request.format == PictureFormat::Gif) return ReadGif(request.bytes, background);
    return readWhole(request, background);
  }
  if (request.format == PictureFormat::Png) return AveragePng(file, request, background);
  if (request.format == PictureFormat::Jpeg) return DecodeJpeg(file, request);
  return {LoadedPicture::Status::Unreadable, {}, "ファイルを読み込めませんでした"};
}

}  // namespace dotora
