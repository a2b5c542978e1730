#pragma once
// Colour words as the editor passes them around: 0x00BBGGRR, red in the low byte.
// Words of the form 0x800000nn name system colour nn and are drawn as the
// colour the system renders for it at the moment of drawing.
#include <array>
#include <cstdint>

namespace dotora {

using ColourWord = std::uint32_t;

// The fixed 16-colour palette: the swatches' colours, the colours a picture
// is made of and the colour table every icon file carries.
constexpr int kPaletteSize = 16;
extern const std::array<ColourWord, kPaletteSize> kPaletteColours;

constexpr ColourWord kBlack = 0x00000000;
constexpr ColourWord kWhite = 0x00FFFFFF;
constexpr ColourWord kGridColour = 0x00E0E0E0;
constexpr ColourWord kDesktopColourWord = 0x80000001;
constexpr ColourWord kWindowColourWord = 0x80000005;

constexpr bool IsSystemColourWord(ColourWord word) { return (word & 0xFF000000u) == 0x80000000u; }
constexpr int SystemColourIndex(ColourWord word) { return static_cast<int>(word & 0xFFu); }

constexpr int RedOf(ColourWord c) { return static_cast<int>(c & 0xFFu); }
constexpr int GreenOf(ColourWord c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int BlueOf(ColourWord c) { return static_cast<int>((c >> 16) & 0xFFu); }
constexpr ColourWord MakeColour(int red, int green, int blue) {
  return static_cast<ColourWord>(red) | (static_cast<ColourWord>(green) << 8) | (static_cast<ColourWord>(blue) << 16);
}

// Supplies the colour the system currently renders for a system colour index.
class SystemColours {
 public:
  virtual ~SystemColours() = default;
  virtual ColourWord SystemColour(int index) const = 0;
};

// The system colours where the system has none (the Linux desktop, the web
// page): the desktop a steel blue that is not one of the palette colours,
// so no palette colour is ever transparent; the window white; every other
// a light grey.
constexpr ColourWord kStandInDesktopColour = 0x00A56E3A;
ColourWord StandInSystemColour(int index);

// The colour a word is drawn as: system words resolved now, others as they are.
ColourWord Resolve(ColourWord word, const SystemColours* system);

// The palette colour a foreign colour maps to: a fixed threshold on each
// channel, not a nearest-colour search.
ColourWord ReducedColour(ColourWord colour);

// A pixel with an alpha laid over an opaque background, with the rounding
// of the window toolkit's painter: the source premultiplied, plus the
// background's remaining share, each rounded to the nearest level. A
// decoder that composites itself gives what a whole decode drawn by the
// painter would.
ColourWord LayOver(int red, int green, int blue, int alpha, ColourWord background);
// The same for 16-bit levels: premultiplied at 16 bits, then taken to 8.
ColourWord LayOver16(int red, int green, int blue, int alpha, ColourWord background);

}  // namespace dotora
