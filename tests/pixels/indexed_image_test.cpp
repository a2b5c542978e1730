#include <ostream>
#include <gtest/gtest.h>

#include <functional>

#include "pixels/IndexedImage.h"

namespace dotora {
namespace {

constexpr ColourWord R = 0x000000FF;
constexpr ColourWord W = kWhite;
constexpr ColourWord kSilver = 0x00C0C0C0;
constexpr ColourWord kDesktop = 0x00102030;  // the desktop's colour, no palette colour
// The indices the drawing steps take for those colours.
constexpr PaletteIndex kRed = 12, kBlue = 9, kSilverIndex = 7;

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
  IndexedImage s(8, 8, kWhiteIndex);
  GetParam().draw(s);
  EXPECT_EQ(Art(s), GetParam().expected);
}

const SurfaceCase kSurfaceCases[] = {
    {"LineLeavesOutItsEndPoint",
     [](IndexedImage& s) { s.Line(1, 1, 5, 1, kRed); },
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
     [](IndexedImage& s) { s.Line(3, 3, 3, 3, kRed); },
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
     [](IndexedImage& s) { s.Line(0, 0, 4, 4, kRed); },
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
     [](IndexedImage& s) { s.FilledBox(5, 4, 2, 2, kRed); },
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
     [](IndexedImage& s) { s.FilledBox(0.5, 2.5, 3.25, 1.625, kRed); },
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
     [](IndexedImage& s) { s.FilledBox(-3, 6, 1, 20, kRed); },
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
       s.SetPixel(-1, 0, kRed);
       s.SetPixel(8, 8, kRed);
       s.SetPixel(7, 0, kRed);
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
       for (int i = 0; i < 8; ++i) s.SetPixel(i, 7 - i, kBlue);
       s.FloodFill(0, 0, kRed, kDesktop);
       for (int i = 0; i < 8; ++i) s.SetPixel(i, 7 - i, kWhiteIndex);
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
       s.SetPixel(3, 0, kSilverIndex);  // the palette colour nearest white
       s.SetPixel(3, 1, kSilverIndex);
       s.FilledBox(0, 2, 7, 2, kSilverIndex);
       s.FloodFill(0, 0, kRed, kDesktop);
       s.FilledBox(0, 2, 7, 2, kWhiteIndex);
       s.SetPixel(3, 0, kWhiteIndex);
       s.SetPixel(3, 1, kWhiteIndex);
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
  IndexedImage s(4, 3, kWhiteIndex);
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
  IndexedImage view(256, 256, kWhiteIndex);
  view.StretchCopy(small, 0, 0, 256, 256, kDesktop);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(view.ReadPixel(x, y, kDesktop), static_cast<std::int32_t>(small.At(x / 8, y / 8))) << x << "," << y;
}

TEST(IndexedImage, StretchCopyOfASourceArea) {
  Picture source(4, 4, W);
  source.At(2, 1) = R;
  IndexedImage s(2, 2, kBlackIndex);
  s.StretchCopy(source, 0, 0, 2, 2, 1, 1, 2, 2, kDesktop);
  EXPECT_EQ(s.ReadPixel(1, 0, kDesktop), static_cast<std::int32_t>(R));
  EXPECT_EQ(s.ReadPixel(0, 0, kDesktop), static_cast<std::int32_t>(W));
}

TEST(IndexedImage, SnapshotIsACopyAndAnAllWhiteOneStillCounts) {
  IndexedImage source(32, 32, kWhiteIndex), undo(32, 32, kWhiteIndex);
  EXPECT_FALSE(undo.HasPicture());
  undo.AssignPicture(source.Snapshot());
  EXPECT_TRUE(undo.HasPicture());
  source.SetPixel(0, 0, kRed);
  EXPECT_EQ(undo.ReadPixel(0, 0, kDesktop), static_cast<std::int32_t>(W));
  undo.AssignPicture(std::nullopt);
  EXPECT_FALSE(undo.HasPicture());
}

// A laid-in picture's colours are stored as palette indices and the key;
// the key is read as the desktop colour the reader gives.
TEST(IndexedImage, LaidInColoursAreStoredAsPaletteIndicesAndTheKey) {
  IndexedImage s(5, 1, kWhiteIndex);
  s.SetPixel(0, 0, kKeyIndex);
  // A foreign colour is reduced (red); a palette colour reduction never
  // gives stays itself; a pixel of exactly the desktop's colour is the key,
  // one a step off it is reduced (black).
  Picture laidIn(4, 1, kDesktop);
  laidIn.At(1, 0) = MakeColour(200, 100, 50);
  laidIn.At(2, 0) = kSilver;
  laidIn.At(3, 0) = kDesktop + 1;
  s.StretchCopy(laidIn, 1, 0, kDesktop);
  const std::int32_t shown[] = {0x00102030, 0x00102030, 0x000000FF, 0x00C0C0C0, 0x00000000};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(s.ReadPixel(x, 0, kDesktop), shown[x]) << x;
  EXPECT_EQ(s.At(1, 0), kKeyIndex);

  // The key cells show whatever the desktop's colour is at the reading.
  EXPECT_EQ(s.ReadPixel(0, 0, 0x00405060), 0x00405060);
  EXPECT_EQ(s.ReadPixel(1, 0, 0x00405060), 0x00405060);
  EXPECT_EQ(s.Image(0x00405060).At(1, 0), 0x00405060u);
  EXPECT_EQ(s.Image(0x00405060).At(3, 0), kSilver);
}

TEST(IndexedImage, ADesktopOfAPaletteColourKeepsTheKeyApartFromThatColour) {
  constexpr ColourWord kCyan = 0x00FFFF00;  // the desktop's colour, a palette colour
  constexpr PaletteIndex kCyanIndex = 11;
  IndexedImage s(3, 1, kWhiteIndex);
  s.SetPixel(0, 0, kKeyIndex);
  s.StretchCopy(Picture(1, 1, kCyan), 1, 0, kCyan);  // a palette colour stays itself
  EXPECT_EQ(s.At(1, 0), kCyanIndex);
  EXPECT_EQ(s.ReadPixel(0, 0, kCyan), s.ReadPixel(1, 0, kCyan));
  // Shown alike, the two are one region for a fill.
  s.FloodFill(0, 0, kRed, kCyan);
  EXPECT_EQ(s.ReadPixel(1, 0, kCyan), static_cast<std::int32_t>(R));
  EXPECT_EQ(s.ReadPixel(2, 0, kCyan), static_cast<std::int32_t>(W));
  // Once the desktop changes, a key cell follows it and a cyan cell stays cyan.
  s.SetPixel(0, 0, kKeyIndex);
  s.SetPixel(1, 0, kCyanIndex);
  EXPECT_EQ(s.ReadPixel(0, 0, 0x00010203), 0x00010203);
  EXPECT_EQ(s.ReadPixel(1, 0, 0x00010203), static_cast<std::int32_t>(kCyan));
}

TEST(IndexedImage, LaidCellsKeepTheirIndicesAndAreCutAtTheEdge) {
  IndexedPicture cells(2, 2, kKeyIndex);
  cells.At(1, 1) = kRed;
  IndexedImage s(3, 3, kWhiteIndex);
  s.LayCells(cells, 2, 2);
  s.LayCells(cells, -1, -1);
  EXPECT_EQ(s.At(2, 2), kKeyIndex);
  EXPECT_EQ(s.At(0, 0), kRed);
  EXPECT_EQ(s.At(1, 1), kWhiteIndex);
  EXPECT_EQ(s.At(2, 0), kWhiteIndex);
}

TEST(IndexedImage, RoundHalfEven) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-7.5, -8}, {3.49, 3}};
  for (auto [v, expected] : cases) EXPECT_EQ(RoundHalfEven(v), expected) << v;
}

}  // namespace
}  // namespace dotora
