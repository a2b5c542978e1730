/*
 * Checks the reduction of any 24-bit colour to a palette colour, by chosen cases at the thresholds
 * and by random ones.
 */
#include "pixels/Colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace dotora::test {
namespace {

struct ReductionCase {
  int r, g, b;
  int er, eg, eb;
};

// A channel of 128 or more is on; the on channels become 255 if any channel reaches 192, otherwise
// 128. So 200, 100, 50 gives 255, 0, 0, and 191 three times gives 128 three times.
TEST(ReducedColour, ThresholdRule) {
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

TEST(ReducedColour, EveryResultIsAPaletteColourAndReducingTwiceChangesNothing) {
  // The fixed seed gives the same colours at every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 4096; ++i) {
    const ColourWord once = ReducedColour(random() & 0xFFFFFF);
    ASSERT_NE(std::find(kPaletteColours.begin(), kPaletteColours.end(), once), kPaletteColours.end())
        << std::hex << once;
    ASSERT_EQ(ReducedColour(once), once);
  }
}

}  // namespace
}  // namespace dotora::test
