#pragma once
// The fixed 16-colour palette: the swatches' colours and the colour table
// every icon file carries.
#include <array>
#include <cstdint>

#include "image/Editor.h"

namespace dotora {

extern const std::array<ColourWord, kSwatchCount> kPaletteColours;

// Fills the icon palette.
void InitPalette(Editor& ed);

}  // namespace dotora
