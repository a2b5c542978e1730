/*
 * Turns judged clipboard bytes into a decode request held to the judged size, runs it through the
 * shared in-memory decoders, and maps the outcome to a clipboard kind.
 */
#include "shell/decoders/ClipboardDecode.h"

#include <utility>

#include "shell/decoders/DecodeRequest.h"

namespace dotora {

ClipboardPicture DecodeClipboardPicture(std::span<const std::uint8_t> bytes, const ClipboardJudgement& judged) {
  PictureRequest request;
  request.format = judged.format;
  request.background = kWhite;
  request.cropWidth = judged.width;
  request.cropHeight = judged.height;
  request.averageTo = 0;  // a pasted picture is kept at its size
  request.judgedWidth = judged.width;
  request.judgedHeight = judged.height;
  // Only a view: the caller's buffer must stay alive until the decode below returns.
  request.bytes = bytes;
  LoadedPicture decoded = DecodeJudgedBytes(request, kWhite);
  switch (decoded.status) {
    case LoadedPicture::Status::Ok:
      return {ClipboardPicture::Kind::Picture, std::move(decoded.picture), {}};
    case LoadedPicture::Status::TooLarge:
      return {ClipboardPicture::Kind::TooLarge, {}, {}};
    default:
      // Changed lands here too: a JPEG whose header disagrees with the judged size is reported as
      // unreadable.
      return {ClipboardPicture::Kind::Unreadable, {}, decoded.error};
  }
}

}  // namespace dotora
