#pragma once
// What the editor makes of a picture another program put on the clipboard,
// judged from its bytes before anything is decoded: the same rules on every
// shell. A picture larger than the paste allows is refused from its
// header; a damaged or unreadable one is refused with the reason.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Platform.h"

namespace dotora {

// The most bytes of one clipboard picture the editor takes from another
// program, on every window system; more is refused as too large, unread.
constexpr std::size_t kMaxClipboardBytes = 64 * 1024 * 1024;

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

// What to paste when the clipboard offers a PNG (judged and decoded, or
// its refusal) and may offer a bitmap beside it: a PNG that reads, or
// that is too large, is the answer; one that does not read gives way to
// the bitmap when that reads; when neither reads, the PNG's reason.
ClipboardPicture ChooseClipboardPicture(const std::optional<ClipboardPicture>& fromPng,
                                        const std::optional<ClipboardPicture>& fromBitmap);

}  // namespace dotora
