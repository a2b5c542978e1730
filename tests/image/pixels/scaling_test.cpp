#include "image/pixels/Scaling.h"

#include <gtest/gtest.h>

namespace dotora {
namespace {

TEST(ScaleAreaAverage, WholeFactorEnlargementGivesExactBlocks) {
  Picture small(16, 16, kWhite);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) small.At(x, y) = MakeColour(x * 16, y * 16, (x + y) % 2 ? 255 : 0);
  const Picture big = ScaleAreaAverage(small, 32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(big.At(x, y), small.At(x / 2, y / 2)) << x << "," << y;
}

TEST(ScaleAreaAverage, ShrinkingAveragesTheCoveredPixels) {
  // Thin black lines one pixel in four: dropping pixels would lose them or
  // keep them whole; averaging gives a quarter grey everywhere.
  Picture lines(128, 4, kWhite);
  for (int x = 0; x < 128; x += 4)
    for (int y = 0; y < 4; ++y) lines.At(x, y) = kBlack;
  const Picture out = ScaleAreaAverage(lines, 32, 1);
  for (int x = 0; x < 32; ++x) ASSERT_EQ(out.At(x, 0), MakeColour(191, 191, 191)) << x;
}

TEST(ScaleAreaAverage, SizesTable) {
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 7}, {31, 33}, {64, 16}, {100, 1}, {1, 100}};
  for (auto [w, h] : sizes) {
    const Picture flat(w, h, MakeColour(10, 20, 30));
    const Picture out = ScaleAreaAverage(flat, 32, 32);
    for (ColourWord p : out.pixels) ASSERT_EQ(p, MakeColour(10, 20, 30)) << w << "x" << h;
  }
}

// Interlaced pictures arrive pixel by pixel in passes: any order of adding
// gives the very same result as adding whole rows.
TEST(AreaAverager, PixelsInAnyOrderEqualRows) {
  const std::pair<int, int> sizes[] = {{7, 5}, {33, 31}, {100, 3}, {64, 64}};
  for (auto [w, h] : sizes) {
    Picture source(w, h, kWhite);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) source.At(x, y) = MakeColour((x * 37 + y) % 256, (y * 53) % 256, (x * y) % 256);
    AreaAverager byPixel(w, h, 32, 32);
    for (int pass = 0; pass < 2; ++pass)  // odd columns first, then even ones, bottom row up
      for (int y = h - 1; y >= 0; --y)
        for (int x = pass == 0 ? 1 : 0; x < w; x += 2) byPixel.AddPixel(x, y, source.At(x, y));
    EXPECT_EQ(byPixel.Result(), ScaleAreaAverage(source, 32, 32)) << w << "x" << h;
  }
}

}  // namespace
}  // namespace dotora
