/*
 * Builds the icon colour table once, on the first call, and hands every caller a reference to that
 * same static array.
 */
#include "model/Palette.h"

namespace dotora {

const std::array<RgbQuad, kPaletteSize>& IconPalette() {
  static const std::array<RgbQuad, kPaletteSize> table = [] {
    std::array<RgbQuad, kPaletteSize> quads{};
    for (int i = 0; i < kPaletteSize; ++i) {
      const ColourWord c = kPaletteColours[static_cast<std::size_t>(i)];
      // The colour word keeps red in its low byte while the quad is filled blue first, so the
      // channels are picked out singly.
      quads[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                                            static_cast<std::uint8_t>(RedOf(c)), 0};
    }
    return quads;
  }();
  return table;
}

}  // namespace dotora
