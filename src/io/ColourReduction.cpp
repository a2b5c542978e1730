/*
 * Maps foreign colours to palette ones by thresholds on each channel, leaving swatch colours and
 * the key untouched.
 */
#include "io/ColourReduction.h"

#include "image/Palette.h"

#include <algorithm>

namespace dotora {

namespace {
int ReduceChannel(int c) { return c >= 192 ? 255 : c >= 128 ? 128 : 0; }
}  // namespace

ColourWord ReducedColour(ColourWord colour) {
  int r = ReduceChannel(RedOf(colour)), g = ReduceChannel(GreenOf(colour)), b = ReduceChannel(BlueOf(colour));
  // (200, 130, 0) first becomes (255, 128, 0), then (255, 255, 0); (130, 130, 0) has no full
  // channel and stays (128, 128, 0).
  if (r == 255 || g == 255 || b == 255) {
    // A bright colour: half-bright channels join the full ones.
    if (r == 128) r = 255;
    if (g == 128) g = 255;
    if (b == 128) b = 255;
  }
  return MakeColour(r, g, b);
}

void ReduceColors(Surface& image, ColourWord key) {
  for (int x = 0; x < kImageSize; ++x) {
    for (int y = 0; y < kImageSize; ++y) {
      const auto p = static_cast<ColourWord>(image.ReadPixel(x, y));
      // Swatches are skipped because the thresholds could turn one into another colour.
      const bool isSwatch = std::find(kPaletteColours.begin(), kPaletteColours.end(), p) != kPaletteColours.end();
      if (isSwatch || p == key) continue;
      image.SetPixel(x, y, ReducedColour(p));
    }
  }
}

}  // namespace dotora
