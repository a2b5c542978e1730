#pragma once
// What the editor makes of a picture another program put on the clipboard,
// judged from its bytes before anything is decoded: the same rules on every
// shell. A picture larger than the paste allows is refused from its
// header; a damaged or unreadable one is refused with the reason.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Platform.h"

namespace dotora {

// Encoded picture bytes (PNG, JPEG, GIF, BMP, ICO): either the answer to
// give at once, or the size and format to decode them at.
struct ClipboardJudgement {
  std::optional<ClipboardPicture> answer;  // set: give this, decode nothing
  PictureFormat format = PictureFormat::Png;
  int width = 0, height = 0;
};
ClipboardJudgement JudgeClipboardBytes(std::span<const std::uint8_t> bytes, std::int64_t maxPixels);

// A packed device-independent bitmap (the Windows clipboard's CF_DIB), read
// by the editor's own reader.
ClipboardPicture ClipboardPictureOfDib(std::span<const std::uint8_t> dib, std::int64_t maxPixels);

}  // namespace dotora
