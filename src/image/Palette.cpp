#include "image/Palette.h"

namespace dotora {

const std::array<ColourWord, kSwatchCount> kPaletteColours = {
    0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080, 0x00008080, 0x00C0C0C0,
    0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF,
};

void InitPalette(Editor& ed) {
  for (int i = 0; i < kSwatchCount; ++i) {
    const ColourWord c = kPaletteColours[i];
    const auto red = static_cast<std::uint8_t>(c & 0xFF);
    const auto green = static_cast<std::uint8_t>((c & 0xFFFF) / 256);
    const auto blue = static_cast<std::uint8_t>((c & 0xFFFFFF) / 65536);
    ed.settings.iconPalette[i] = {blue, green, red, 0};
  }
}

}  // namespace dotora
