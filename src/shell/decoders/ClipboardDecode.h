#pragma once
// A picture another program put on the clipboard (PNG, JPEG, GIF, BMP or
// an icon), decoded at its own size through the decoders every picture
// file goes through, once the clipboard's judging (ClipboardBytes) has
// passed it: the same on both editors, within the same bounds.
#include <cstdint>
#include <span>

#include "io/ClipboardBytes.h"

namespace dotora {

ClipboardPicture DecodeClipboardPicture(std::span<const std::uint8_t> bytes, const ClipboardJudgement& judged);

}  // namespace dotora
