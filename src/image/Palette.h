#pragma once
// The palette (kPaletteColours, with the colours) as the icon file's
// colour table.
#include <array>
#include <cstdint>

#include "image/Editor.h"

namespace dotora {

// The palette as an icon file's colour table: blue, green, red, 0.
const std::array<RgbQuad, kSwatchCount>& IconPalette();

}  // namespace dotora
