/*
 * Sorts clipboard pictures into usable, too large, unreadable or none. Encoded bytes are only
 * probed here: JudgeClipboardBytes either sets an answer or leaves it unset with the format and
 * size for decoding. Bitmaps are decoded at once, and ChooseClipboardPicture settles between the
 * two results.
 */
#include "io/ClipboardBytes.h"

#include "io/DibReader.h"
#include "io/PictureProbe.h"

namespace dotora {

ClipboardJudgement JudgeClipboardBytes(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  ClipboardJudgement judged;
  const ProbeResult probe = ProbePicture(bytes, bytes.size());
  // Size is judged before damage, so an oversized picture is reported as too large even when it is
  // also damaged. Exactly maxPixels is still accepted.
  if (probe.verdict == ProbeVerdict::TooLarge || probe.width * probe.height > maxPixels) {
    judged.answer = ClipboardPicture{ClipboardPicture::Kind::TooLarge, {}, {}};
    return judged;
  }
  if (probe.verdict == ProbeVerdict::Damaged) {
    judged.answer = ClipboardPicture{ClipboardPicture::Kind::Unreadable, {}, probe.detail};
    return judged;
  }
  const auto format = FormatOf(probe.type);
  if (probe.verdict != ProbeVerdict::Ok || !format) {
    judged.answer = ClipboardPicture{};  // nothing the editor pastes
    return judged;
  }
  judged.format = *format;
  judged.width = static_cast<int>(probe.width);
  judged.height = static_cast<int>(probe.height);
  return judged;
}

ClipboardPicture ClipboardPictureOfDib(std::span<const std::uint8_t> dib, std::int64_t maxPixels) {
  DibPicture read = ReadDib(dib, maxPixels);
  switch (read.status) {
    case DibPicture::Status::Ok:
      return {ClipboardPicture::Kind::Picture, std::move(read.picture), {}};
    case DibPicture::Status::TooLarge:
      return {ClipboardPicture::Kind::TooLarge, {}, {}};
    // Damaged and unsupported bitmaps both end here, told apart only by the reason text.
    default:
      return {ClipboardPicture::Kind::Unreadable, {}, read.why};
  }
}

ClipboardPicture ChooseClipboardPicture(const std::optional<ClipboardPicture>& fromPng,
                                        const std::optional<ClipboardPicture>& fromBitmap) {
  using Kind = ClipboardPicture::Kind;
  if (fromPng && (fromPng->kind == Kind::Picture || fromPng->kind == Kind::TooLarge)) return *fromPng;
  // Beside an unreadable PNG, a bitmap that also failed or is too large is passed over, and the
  // PNG's reason stands.
  if (fromBitmap && (fromBitmap->kind == Kind::Picture || !fromPng || fromPng->kind == Kind::None)) return *fromBitmap;
  if (fromPng) return *fromPng;
  return {};
}

}  // namespace dotora
