#pragma once
// The palette (kPaletteColours in pixels/Colour.h) as the colour
// table every icon file carries.
#include <array>
#include <cstdint>

#include "model/Editor.h"

namespace dotora {

// The palette as an icon file's colour table: blue, green, red, 0.
const std::array<RgbQuad, kPaletteSize>& IconPalette();

}  // namespace dotora
