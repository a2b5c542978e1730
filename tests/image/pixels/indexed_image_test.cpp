#include <ostream>
#include <gtest/gtest.h>

#include <functional>

#include "image/pixels/IndexedImage.h"

namespace dotora {
namespace {

constexpr ColourWord R = 0x000000FF;
constexpr ColourWord W = kWhite;
constexpr ColourWord kSilver = 0x00C0C0C0;
constexpr ColourWord kDesktop = 0x00102030;  // the desktop's colour, no palette colour

// An 8 x 8 white surface, something drawn on it, and the expected picture
// as art ('#' set to red, '.' white).
struct SurfaceCase {
  const char* name;
  std::function<void(IndexedImage&)> draw;
  std::vector<std::string> expected;
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::string> Art(const IndexedImage& s) {
  std::vector<std::string> rows;
  for (int y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int x = 0; x < s.Width(); ++x) row += s.ReadPixel(x, y, kDesktop) == static_cast<std::int32_t>(R) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

class SurfaceCases : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceCases, DrawsExactlyTheExpectedPixels) {
  IndexedImage s(8, 8, W);
  GetParam().draw(s);
  EXPECT_EQ(Art(s), GetParam().expected);
}

const SurfaceCase kSurfaceCases[] = {
    {"LineLeavesOutItsEndPoint",
     [](IndexedImage& s) { s.Line(1, 1, 5, 1, R); },
     {
         "........",
         ".####...",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     }},
    {"LineOfZeroLengthDrawsNothing",
     [](IndexedImage& s) { s.Line(3, 3, 3, 3, R); },
     {
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     }},
    {"DiagonalLine",
     [](IndexedImage& s) { s.Line(0, 0, 4, 4, R); },
     {
         "#.......",
         ".#......",
         "..#.....",
         "...#....",
         "........",
         "........",
         "........",
         "........",
     }},
    {"FilledBoxIncludesBothCorners",
     [](IndexedImage& s) { s.FilledBox(5, 4, 2, 2, R); },
     {
         "........",
         "........",
         "..####..",
         "..####..",
         "..####..",
         "........",
         "........",
         "........",
     }},
    // 0.5 rounds to 0 and 2.5 to 2 (halves to even); 1.625 to 2 and 3.25 to 3.
    {"FilledBoxRoundsHalvesToEven",
     [](IndexedImage& s) { s.FilledBox(0.5, 2.5, 3.25, 1.625, R); },
     {
         "........",
         "........",
         "####....",
         "........",
         "........",
         "........",
         "........",
         "........",
     }},
    {"FilledBoxIsClipped",
     [](IndexedImage& s) { s.FilledBox(-3, 6, 1, 20, R); },
     {
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "##......",
         "##......",
     }},
    {"SetPixelOutsideDoesNothing",
     [](IndexedImage& s) {
       s.SetPixel(-1, 0, R);
       s.SetPixel(8, 8, R);
       s.SetPixel(7, 0, R);
     },
     {
         ".......#",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     }},
    {"FloodFillDoesNotPassDiagonals",
     [](IndexedImage& s) {
       // A diagonal wall of blue: the fill from the top-left stays on its side.
       for (int i = 0; i < 8; ++i) s.SetPixel(i, 7 - i, 0x00FF0000);
       s.FloodFill(0, 0, R, kDesktop);
       for (int i = 0; i < 8; ++i) s.SetPixel(i, 7 - i, W);
     },
     {
         "#######.",
         "######..",
         "#####...",
         "####....",
         "###.....",
         "##......",
         "#.......",
         "........",
     }},
    {"FloodFillStopsAtAnyOtherColour",
     [](IndexedImage& s) {
       s.SetPixel(3, 0, kSilver);  // the palette colour nearest white
       s.SetPixel(3, 1, kSilver);
       s.FilledBox(0, 2, 7, 2, kSilver);
       s.FloodFill(0, 0, R, kDesktop);
       s.FilledBox(0, 2, 7, 2, W);
       s.SetPixel(3, 0, W);
       s.SetPixel(3, 1, W);
     },
     {
         "###.....",
         "###.....",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     }},
};

INSTANTIATE_TEST_SUITE_P(IndexedImage, SurfaceCases, ::testing::ValuesIn(kSurfaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IndexedImage, ReadOutsideGivesMinusOne) {
  IndexedImage s(4, 3, W);
  EXPECT_EQ(s.ReadPixel(-1, 0, kDesktop), -1);
  EXPECT_EQ(s.ReadPixel(0, -1, kDesktop), -1);
  EXPECT_EQ(s.ReadPixel(4, 0, kDesktop), -1);
  EXPECT_EQ(s.ReadPixel(0, 3, kDesktop), -1);
  EXPECT_EQ(s.ReadPixel(3, 2, kDesktop), static_cast<std::int32_t>(W));
}

TEST(IndexedImage, StretchOf32To256GivesEightByEightBlocks) {
  Picture small(32, 32, W);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) small.At(x, y) = kPaletteColours[static_cast<size_t>(x * 32 + y) % kPaletteSize];
  IndexedImage view(256, 256, W);
  view.StretchCopy(small, 0, 0, 256, 256, kDesktop);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(view.ReadPixel(x, y, kDesktop), static_cast<std::int32_t>(small.At(x / 8, y / 8))) << x << "," << y;
}

TEST(IndexedImage, StretchCopyOfASourceArea) {
  Picture source(4, 4, W);
  source.At(2, 1) = R;
  IndexedImage s(2, 2, 0x00000000);
  s.StretchCopy(source, 0, 0, 2, 2, 1, 1, 2, 2, kDesktop);
  EXPECT_EQ(s.ReadPixel(1, 0, kDesktop), static_cast<std::int32_t>(R));
  EXPECT_EQ(s.ReadPixel(0, 0, kDesktop), static_cast<std::int32_t>(W));
}

TEST(IndexedImage, SnapshotIsACopyAndAnAllWhiteOneStillCounts) {
  IndexedImage source(32, 32, W), undo(32, 32, W);
  EXPECT_FALSE(undo.HasPicture());
  undo.AssignPicture(source.Snapshot());
  EXPECT_TRUE(undo.HasPicture());
  source.SetPixel(0, 0, R);
  EXPECT_EQ(undo.ReadPixel(0, 0, kDesktop), static_cast<std::int32_t>(W));
  undo.AssignPicture(std::nullopt);
  EXPECT_FALSE(undo.HasPicture());
}

// Every write stores a palette index or the key; the key is read as the
// desktop colour the reader gives.
TEST(IndexedImage, ColoursAreStoredAsPaletteIndicesAndTheKey) {
  IndexedImage s(5, 1, W);
  s.SetPixel(0, 0, kDesktopColourWord);
  s.SetPixel(2, 0, MakeColour(200, 100, 50));  // a foreign colour: reduced (red)
  s.SetPixel(3, 0, kSilver);                   // a palette colour never produced by reduction
  // A laid-in picture's pixel of exactly the desktop's colour is the key;
  // one a step off it is reduced (black).
  Picture laidIn(2, 1, kDesktop);
  laidIn.At(1, 0) = kDesktop + 1;
  s.StretchCopy(laidIn, 1, 0, 1, 1, 0, 0, 1, 1, kDesktop);
  s.StretchCopy(laidIn, 4, 0, 1, 1, 1, 0, 1, 1, kDesktop);
  const std::int32_t before[] = {0x00102030, 0x00102030, 0x000000FF, 0x00C0C0C0, 0x00000000};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(s.ReadPixel(x, 0, kDesktop), before[x]) << x;
  EXPECT_EQ(s.WordAt(1, 0), kDesktopColourWord);

  // The key cells show whatever the desktop's colour is at the reading.
  EXPECT_EQ(s.ReadPixel(0, 0, 0x00405060), 0x00405060);
  EXPECT_EQ(s.ReadPixel(1, 0, 0x00405060), 0x00405060);
  EXPECT_EQ(s.Image(0x00405060).At(1, 0), 0x00405060u);
  EXPECT_EQ(s.Image(0x00405060).At(3, 0), kSilver);
}

TEST(IndexedImage, ADesktopOfAPaletteColourKeepsTheKeyApartFromThatColour) {
  constexpr ColourWord kCyan = 0x00FFFF00;  // the desktop's colour, a palette colour
  IndexedImage s(3, 1, W);
  s.SetPixel(0, 0, kDesktopColourWord);
  s.StretchCopy(Picture(1, 1, kCyan), 1, 0, kCyan);  // a palette colour stays itself
  EXPECT_EQ(s.WordAt(1, 0), kCyan);
  EXPECT_EQ(s.ReadPixel(0, 0, kCyan), s.ReadPixel(1, 0, kCyan));
  // Shown alike, the two are one region for a fill.
  s.FloodFill(0, 0, R, kCyan);
  EXPECT_EQ(s.ReadPixel(1, 0, kCyan), static_cast<std::int32_t>(R));
  EXPECT_EQ(s.ReadPixel(2, 0, kCyan), static_cast<std::int32_t>(W));
  // Once the desktop changes, a key cell follows it and a cyan cell stays cyan.
  s.SetPixel(0, 0, kDesktopColourWord);
  s.SetPixel(1, 0, kCyan);
  EXPECT_EQ(s.ReadPixel(0, 0, 0x00010203), 0x00010203);
  EXPECT_EQ(s.ReadPixel(1, 0, 0x00010203), static_cast<std::int32_t>(kCyan));
}

TEST(IndexedImage, RoundHalfEven) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-7.5, -8}, {3.49, 3}};
  for (auto [v, expected] : cases) EXPECT_EQ(RoundHalfEven(v), expected) << v;
}

}  // namespace
}  // namespace dotora
