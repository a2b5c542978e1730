/*
 * Checks how pointer positions turn into cells, and how the readout, the cross-hair and the drawn
 * grid follow from the cell the pointer is in. The first test calls the conversion alone; the
 * others work on the fixture's editor, either moving its pointer and reading the gesture state, or
 * drawing the view and comparing pixels.
 */
#include "model/View.h"

#include "window/ViewFrame.h"

#include "support/EditorFixture.h"
#include "tools/PointerDrawing.h"

namespace dotora::test {
namespace {

struct CellCase {
  float position;
  std::int32_t cell;
};

// The position is first rounded to a whole pixel, then divided by 8: 8.5 goes to 8 and gives cell
// 1, -7.5 goes to -8 and gives cell -1.
TEST(CellOf, RoundsHalvesToEvenThenTruncates) {
  const CellCase cases[] = {
      {0, 0},     {7, 0},     {7.4f, 0},   {7.5f, 1},  // 7.5 rounds to 8
      {6.5f, 0},  {8.5f, 1},  {255, 31},   {256, 32},  //
      {-5, 0},    {-7.4f, 0}, {-7.5f, -1}, {-8, -1},   // truncation toward zero keeps -7 in column 0
      {-6.5f, 0}, {300, 37},  {-16, -2},
  };
  for (const auto& c : cases) EXPECT_EQ(CellOf(c.position), c.cell) << c.position;
}

using ViewTest = EditorTest;

TEST_F(ViewTest, ReadoutAndCrossHairFollowThePointer) {
  struct Case {
    float x, y;
    const char* column;
    const char* row;
    // Eight times the cell, less one: cell 31 gives 247, cell -1 gives -9.
    int shapeXLeft, shapeYTop;
  };
  const Case cases[] = {
      {255, 0, "31", "0", 247, -1},
      {7, 7, "0", "0", -1, -1},
      {-8, 12, "-1", "1", -9, 7},
      {300, -5, "37", "0", 295, -1},
  };
  // A button pressed on the view is held, so the view follows the pointer
  // beyond its drawing area too.
  pointer.Press(KeyColour(platform), kLeftButton, 7, 7);
  for (const auto& c : cases) {
    pointer.Move(kLeftButton, c.x, c.y);
    EXPECT_EQ(ReadoutText(ed.gesture, 0), c.column);
    EXPECT_EQ(ReadoutText(ed.gesture, 1), c.row);
    EXPECT_EQ(CrossHairStart(ed.gesture.pointerCell.column), c.shapeXLeft);
    EXPECT_EQ(CrossHairStart(ed.gesture.pointerCell.row), c.shapeYTop);
  }
}

// Cell 0 alone does not mean "0" in the readout: before any pointer event it shows dashes, though
// the cross-hair already stands at -1.
TEST_F(ViewTest, StartsWithDashesAndTheCrossHairOnCellZero) {
  EXPECT_EQ(ReadoutText(ed.gesture, 0), "-");
  EXPECT_EQ(ReadoutText(ed.gesture, 1), "-");
  EXPECT_EQ(CrossHairStart(ed.gesture.pointerCell.column), -1);
  EXPECT_EQ(CrossHairStart(ed.gesture.pointerCell.row), -1);
}

// At start the cross-hair frames cell 0: the grid lines after column 0 and
// row 0 show it; every other grid line is grey.
TEST_F(ViewTest, GridAfterStartUp) {
  for (int i = 0; i < 256; ++i) {
    // At 7 these lines cross the cross-hair, whose colour wins.
    const auto line = static_cast<std::int32_t>(i == 7 ? kCrossHairColour : kGridColour);
    EXPECT_EQ(ViewPixel(15, i), line) << i;
    EXPECT_EQ(ViewPixel(i, 255), line) << i;
    EXPECT_EQ(ViewPixel(7, i), static_cast<std::int32_t>(kCrossHairColour)) << i;
  }
  EXPECT_EQ(ViewPixel(6, 6), static_cast<std::int32_t>(kWhite));
}

TEST_F(ViewTest, EveryCellShowsItsImagePixelAndEveryGridPixelIsGrey) {
  for (int r = 0; r < kImageSize; ++r)
    for (int c = 0; c < kImageSize; ++c)
      ed.document.image.SetPixel(c, r, IndexOf(static_cast<ColourWord>((r * 37 + c * 11) * 4099) & 0xFFFFFF));
  const Picture frame = ViewFrame(ed, KeyColour(platform));
  for (int y = 0; y < kViewSize; ++y) {
    for (int x = 0; x < kViewSize; ++x) {
      // Pixel 7 is a grid line too, so the cross-hair has to be tested first below.
      const bool grid = x % 8 == 7 || y % 8 == 7, crossHair = x == 7 || y == 7;
      const auto expected =
          crossHair ? kCrossHairColour
          : grid    ? kGridColour
                    : static_cast<ColourWord>(ed.document.image.ReadPixel(x / 8, y / 8, KeyColour(platform)));
      ASSERT_EQ(frame.At(x, y), expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace dotora::test
