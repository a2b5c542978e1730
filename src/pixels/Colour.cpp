/*
 * Resolves colour words to plain colours, reduces foreign colours to palette ones and lays
 * translucent pixels over a background. Both LayOver forms premultiply the source at their own
 * depth, then share WithBackground, which adds the background's part at 8 bits.
 */
#include "pixels/Colour.h"

namespace dotora {

ColourWord StandInSystemColour(int index) {
  switch (index) {
    case 1:
      return kStandInDesktopColour;
    case 5:
      return kWhite;
    default:
      return 0x00C0C0C0;
  }
}

const std::array<ColourWord, kPaletteSize> kPaletteColours = {
    0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080, 0x00008080, 0x00C0C0C0,
    0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF,
};

namespace {
int ReduceChannel(int c) { return c >= 192 ? 255 : c >= 128 ? 128 : 0; }
}  // namespace

ColourWord ReducedColour(ColourWord colour) {
  int r = ReduceChannel(RedOf(colour)), g = ReduceChannel(GreenOf(colour)), b = ReduceChannel(BlueOf(colour));
  // (200, 130, 50) comes here as (255, 128, 0) and leaves as (255, 255, 0). Without this step the
  // mix of 128 and 255 would match no palette colour.
  if (r == 255 || g == 255 || b == 255) {
    // A bright colour: half-bright channels join the full ones.
    if (r == 128) r = 255;
    if (g == 128) g = 255;
    if (b == 128) b = 255;
  }
  return MakeColour(r, g, b);
}

ColourWord Resolve(ColourWord word, const SystemColours* system) {
  if (!IsSystemColourWord(word)) return word & 0x00FFFFFFu;
  // With no supplier every system word is drawn white. A supplied colour loses its top byte, so
  // the result can't be read as a system word again.
  if (system == nullptr) return kWhite;
  return system->SystemColour(SystemColourIndex(word)) & 0x00FFFFFFu;
}

namespace {
// round(v * a / 255) for v, a in 0 ... 255.
int MultiplyByAlpha(int v, int a) {
  // Adding t >> 8 makes the shift by 8 act as a division by 255: 255 at alpha 128 gives t = 32640,
  // then 32895 >> 8 = 128.
  const int t = v * a;
  return (t + (t >> 8) + 0x80) >> 8;
}

// A 16-bit level to 8 bits, rounded to the nearest.
int To8(int v16) { return (v16 * 255 + 32767) / 65535; }

ColourWord WithBackground(int red, int green, int blue, int alpha, ColourWord background) {
  const int rest = 255 - alpha;
  return MakeColour(red + MultiplyByAlpha(RedOf(background), rest), green + MultiplyByAlpha(GreenOf(background), rest),
                    blue + MultiplyByAlpha(BlueOf(background), rest));
}
}  // namespace

ColourWord LayOver(int red, int green, int blue, int alpha, ColourWord background) {
  if (alpha == 255) return MakeColour(red, green, blue);
  return WithBackground(MultiplyByAlpha(red, alpha), MultiplyByAlpha(green, alpha), MultiplyByAlpha(blue, alpha), alpha,
                        background);
}

ColourWord LayOver16(int red, int green, int blue, int alpha, ColourWord background) {
  if (alpha == 65535) return MakeColour(To8(red), To8(green), To8(blue));
  auto premultiply = [alpha](int v) {
    // Unsigned because 65535 * 65535 overflows a signed 32-bit int; it still fits here with both
    // rounding terms added.
    const std::uint32_t t = static_cast<std::uint32_t>(v) * static_cast<std::uint32_t>(alpha);
    return static_cast<int>((t + (t >> 16) + 0x8000u) >> 16);
  };
  return WithBackground(To8(premultiply(red)), To8(premultiply(green)), To8(premultiply(blue)), To8(alpha), background);
}

}  // namespace dotora
