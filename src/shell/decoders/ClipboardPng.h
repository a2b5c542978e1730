#pragma once
// A PNG another program put on the clipboard, decoded through the one
// libpng decoder every PNG goes through, once the clipboard's judging
// (ClipboardBytes) has passed it: the same on both editors.
#include <cstdint>
#include <span>

#include "io/ClipboardBytes.h"

namespace dotora {

ClipboardPicture DecodeClipboardPng(std::span<const std::uint8_t> png, const ClipboardJudgement& judged);

}  // namespace dotora
