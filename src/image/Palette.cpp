/*
 * Holds the sixteen palette colours and derives the icon file's colour table from them, so that
 * the two cannot differ.
 */
#include "image/Palette.h"

namespace dotora {

// A colour's position is its index in the icon's table too, so reordering entries changes what
// stored indices mean.
const std::array<ColourWord, kSwatchCount> kPaletteColours = {
    0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080, 0x00008080, 0x00C0C0C0,
    0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF,
};

const std::array<RgbQuad, kSwatchCount>& IconPalette() {
  // Built on the first call and shared by later ones.
  static const std::array<RgbQuad, kSwatchCount> table = [] {
    std::array<RgbQuad, kSwatchCount> quads{};
    for (int i = 0; i < kSwatchCount; ++i) {
      const ColourWord c = kPaletteColours[static_cast<std::size_t>(i)];
      quads[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                                            static_cast<std::uint8_t>(RedOf(c)), 0};
    }
    return quads;
  }();
  return table;
}

}  // namespace dotora
