/*
 * Decodes PNG bytes at the judged size, passing white as the background; any status but Ok becomes
 * Unreadable and carries the decoder's error text.
 */
#include "shell/decoders/ClipboardPng.h"

#include <utility>

#include "shell/decoders/PngStream.h"

namespace dotora {

ClipboardPicture DecodeClipboardPng(std::span<const std::uint8_t> png, const ClipboardJudgement& judged) {
  LoadedPicture decoded = DecodePngBytes(png, judged.width, judged.height, kWhite);
  if (decoded.status != LoadedPicture::Status::Ok) return {ClipboardPicture::Kind::Unreadable, {}, decoded.error};
  return {ClipboardPicture::Kind::Picture, std::move(decoded.picture), {}};
}

}  // namespace dotora
