#pragma once
// The fixed 16-colour palette: the swatches' colours and the colour table
// every icon file carries.
#include <array>
#include <cstdint>

#include "image/Editor.h"

namespace dotora {

extern const std::array<ColourWord, kSwatchCount> kPaletteColours;

// The palette as an icon file's colour table: blue, green, red, 0.
const std::array<RgbQuad, kSwatchCount>& IconPalette();

}  // namespace dotora
