// The window on scaled displays: the layout table's pixels in the
// display's, cells of whole display pixels, points back to cells.
#include "layout/DisplayScale.h"

#include <gtest/gtest.h>

#include "model/ViewRules.h"
#include "layout/WindowLayout.h"

namespace dotora::test {
namespace {

TEST(DisplayScale, TheWindowAndItsCellsAtEachScale) {
  struct Case {
    int dpi, width, height, cell;
  };
  const Case cases[] = {
      {96, 798, 573, 8},     // 100 %: nothing changes
      {120, 998, 716, 10},   // 125 %: 997.5 and 716.25 rounded
      {144, 1197, 860, 12},  // 150 %: 859.5 rounded half up
      {168, 1397, 1003, 14}, {192, 1596, 1146, 16}, {288, 2394, 1719, 24},
  };
  for (const Case& c : cases) {
    const DisplayScale scale{c.dpi};
    EXPECT_EQ(scale.ToDisplay(kClientWidth), c.width) << c.dpi;
    EXPECT_EQ(scale.ToDisplay(kClientHeight), c.height) << c.dpi;
    EXPECT_EQ(scale.CellPitch(), c.cell) << c.dpi;
    EXPECT_EQ(scale.ToDisplay(0), 0) << c.dpi;
  }
}

// A point lands on the cell drawn under it, first and last display pixel
// of every cell alike.
TEST(DisplayScale, PointsLandOnTheCellUnderThem) {
  for (const int dpi : {96, 120, 144, 168, 192}) {
    const DisplayScale scale{dpi};
    const int pitch = scale.CellPitch();
    for (int cell = 0; cell < kImageSize; ++cell) {
      for (const int offset : {cell * pitch, cell * pitch + pitch - 1}) {
        EXPECT_EQ(static_cast<int>(scale.ToViewPixel(offset)) / kCellPitch, cell) << dpi << " " << offset;
      }
    }
    EXPECT_LT(scale.ToViewPixel(-1), 0.0f) << dpi;  // on the border, outside every cell
  }
  EXPECT_EQ(DisplayScale{}.ToViewPixel(13), 13.0f);  // 100 %: the point itself
}

// The view's frame: each cell a block of whole display pixels, the grid
// line (the cell's last pixel) one display pixel wide at 125 %, two at 200 %.
TEST(DisplayScale, TheViewFrameKeepsSharpCellsAndGridLines) {
  Picture frame(kViewSize, kViewSize, kWhite);
  for (int p = 0; p < kViewSize; ++p)
    for (int c = 0; c < kImageSize; ++c) frame.At(GridLineOf(c), p) = frame.At(p, GridLineOf(c)) = kBlack;
  for (const auto& [dpi, gridWidth] : {std::pair{120, 1}, std::pair{144, 1}, std::pair{192, 2}}) {
    const DisplayScale scale{dpi};
    Picture out;
    ScaleViewFrameForDisplay(frame, scale, out);
    const int pitch = scale.CellPitch();
    ASSERT_EQ(out.width, kImageSize * pitch) << dpi;
    for (int x = 0; x < pitch; ++x) {
      EXPECT_EQ(out.At(x, 0), x >= pitch - gridWidth ? kBlack : kWhite) << dpi << " " << x;
    }
  }
}

// The actual-size preview as the desktop shows a 32-pixel icon: 40 pixels
// at 125 %, 48 at 150 %, nearest-neighbour.
TEST(DisplayScale, PicturesBecomeBlocksOfWholePixels) {
  Picture checks(32, 32, kWhite);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x + y) % 2) checks.At(x, y) = kBlack;
  const Picture at150 = ScalePictureForDisplay(checks, 0, 0, DisplayScale{144});
  ASSERT_EQ(at150.width, 48);
  ASSERT_EQ(at150.height, 48);
  // Blocks of 2, 1, 2, 1, ... display pixels.
  EXPECT_EQ(at150.At(0, 0), kWhite);
  EXPECT_EQ(at150.At(1, 0), kWhite);
  EXPECT_EQ(at150.At(2, 0), kBlack);
  EXPECT_EQ(at150.At(3, 0), kWhite);
  EXPECT_EQ(ScalePictureForDisplay(checks, 0, 0, DisplayScale{120}).width, 40);
  EXPECT_EQ(ScalePictureForDisplay(checks, 5, 5, DisplayScale{96}), checks);
}

}  // namespace
}  // namespace dotora::test
