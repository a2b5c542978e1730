#include "pixels/Scaling.h"

#include <gtest/gtest.h>

#include <vector>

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

// Rows added in parts with a step (the passes of an interlaced picture),
// shrinking and enlarging: the same sums as one pixel at a time.
TEST(AreaAverager, RowPartsEqualPixels) {
  struct Case {
    int width, height, targetWidth, targetHeight;
  };
  const Case cases[] = {{7000, 3, 32, 32}, {33, 31, 32, 32}, {31, 5, 32, 3}, {1, 1, 32, 32},
                        {97, 13, 7, 5},    {64, 2, 64, 2},   {5, 9, 40, 9}};
  for (const Case& c : cases) {
    std::vector<ColourWord> row(static_cast<size_t>(c.width));
    AreaAverager byPart(c.width, c.height, c.targetWidth, c.targetHeight);
    AreaAverager byPixel(c.width, c.height, c.targetWidth, c.targetHeight);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x)
        row[static_cast<size_t>(x)] = MakeColour((x * 37 + y) % 256, (x * 11 + y * 53) % 256, (x * y) % 256);
      // The seven passes' column patterns: start and step.
      const std::pair<int, int> parts[] = {{0, 8}, {4, 8}, {2, 8}, {6, 8}, {1, 2}};
      std::vector<ColourWord> colours;
      for (auto [first, step] : parts) {
        colours.clear();
        for (int x = first; x < c.width; x += step) colours.push_back(row[static_cast<size_t>(x)]);
        // One more colour than the row has: the part stops at the width.
        colours.push_back(kBlack);
        byPart.AddRowPart(y, first, step, colours.data(), static_cast<int>(colours.size()));
      }
      for (int x = c.width - 1; x >= 0; --x) byPixel.AddPixel(x, y, row[static_cast<size_t>(x)]);
    }
    EXPECT_EQ(byPart.Result(), byPixel.Result()) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace dotora
