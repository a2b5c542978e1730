/*
 * Checks the reduction of colours to the palette, first for single colours through ReducedColour,
 * then for a whole image through ReduceColors, which must leave palette colours and the key colour
 * alone.
 */
#include "io/ColourReduction.h"

#include <random>

#include "image/Palette.h"
#include "support/EditorFixture.h"

namespace dotora::test {
namespace {

struct ReductionCase {
  int r, g, b;
  int er, eg, eb;
};

TEST(ReducedColour, ThresholdRule) {
  // The cases fit one rule: channels below 128 become 0, and the others become 255 if some channel
  // reaches 192, else 128. So (255, 128, 0) gives (255, 255, 0), but (128, 0, 191) gives (128, 0,
  // 128).
  const ReductionCase cases[] = {
      {200, 100, 50, 255, 0, 0},      {255, 128, 0, 255, 255, 0},     {150, 150, 150, 128, 128, 128},
      {191, 191, 191, 128, 128, 128}, {193, 192, 192, 255, 255, 255}, {127, 127, 127, 0, 0, 0},
      {0, 0, 128, 0, 0, 128},         {128, 0, 191, 128, 0, 128},     {192, 0, 0, 255, 0, 0},
      {10, 250, 140, 0, 255, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReducedColour(MakeColour(c.r, c.g, c.b)), MakeColour(c.er, c.eg, c.eb))
        << c.r << "," << c.g << "," << c.b;
  }
}

using ReductionTest = EditorTest;

TEST_F(ReductionTest, PaletteAndKeyColoursStay) {
  const ColourWord key = KeyColour(ed);
  ed.document.image.SetPixel(0, 0, 0x00C0C0C0);  // light grey is never produced but stays
  ed.document.image.SetPixel(1, 0, key);
  ed.document.image.SetPixel(2, 0, key + 1);  // one step off the key colour
  ed.document.image.SetPixel(3, 0, MakeColour(200, 100, 50));
  ReduceColors(ed.document.image, KeyColour(ed));
  EXPECT_EQ(Pixel(0, 0), 0x00C0C0C0u);
  EXPECT_EQ(Pixel(1, 0), key);
  EXPECT_EQ(Pixel(2, 0), ReducedColour(key + 1));
  // Red is the low byte of a ColourWord, so this is (255, 0, 0).
  EXPECT_EQ(Pixel(3, 0), 0x000000FFu);
}

TEST_F(ReductionTest, EveryResultIsAPaletteColourAndReducingTwiceChangesNothing) {
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int y = 0; y < kImageSize; ++y)
    for (int x = 0; x < kImageSize; ++x) ed.document.image.SetPixel(x, y, random() & 0xFFFFFF);
  ReduceColors(ed.document.image, KeyColour(ed));
  const Picture once = ed.document.image.Snapshot();
  for (ColourWord p : once.pixels) {
    bool inPalette = false;
    for (const ColourWord s : kPaletteColours) inPalette |= s == p;
    ASSERT_TRUE(inPalette || p == KeyColour(ed)) << std::hex << p;
  }
  ReduceColors(ed.document.image, KeyColour(ed));
  EXPECT_EQ(ed.document.image.Snapshot(), once);
}

}  // namespace
}  // namespace dotora::test
