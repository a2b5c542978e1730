// The one repaint rule: the part of the window whose look changed since
// it was last shown, nothing more, nothing less.
#include "window/ShownWindow.h"

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "edit/Selection.h"
#include "support/EditorFixture.h"

namespace dotora::test {
namespace {

using R = ControlRole;

bool Covers(const PixelRect& area, const ControlSpec& c) {
  return area.left <= c.left && area.top <= c.top && area.right >= c.left + c.width && area.bottom >= c.top + c.height;
}

class ShownWindowTest : public EditorTest {
 public:
  void SetUp() override {
    EditorTest::SetUp();
    const PixelRect first = shown.TakeChanges(ed, platform);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.right, kClientWidth);
    EXPECT_EQ(first.bottom, kClientHeight);
  }
  ShownWindow shown;
};

TEST_F(ShownWindowTest, NothingChangedNothingToRepaint) {
  const std::uint64_t revision = shown.Revision();
  EXPECT_TRUE(shown.TakeChanges(ed, platform).Empty());
  EXPECT_EQ(shown.Revision(), revision);
}

// A cell changes: its square in the view and its pixel in the preview.
TEST_F(ShownWindowTest, ACellIsItsSquareAndItsPreviewPixel) {
  ed.document.image.SetPixel(3, 4, kBlackIndex);
  const PixelRect changed = shown.TakeChanges(ed, platform);
  const ControlSpec &view = ControlOf(R::View), &preview = ControlOf(R::Preview);
  EXPECT_EQ(changed.left, view.left + kViewBorder + CellStart(3));
  EXPECT_EQ(changed.top, preview.top + 4);
  EXPECT_EQ(changed.right, preview.left + 3 + 1);
  EXPECT_EQ(changed.bottom, view.top + kViewBorder + CellEnd(4) + 1);
  EXPECT_TRUE(shown.TakeChanges(ed, platform).Empty());
}

// The highlight leaves one button for another: both are repainted.
TEST_F(ShownWindowTest, AMovedHighlightIsWhereItWasAndWhereItIs) {
  PointerOverControl(ed, R::ToolButton, 0);
  EXPECT_TRUE(Covers(shown.TakeChanges(ed, platform), ControlOf(R::ToolButton, 0)));
  PointerOverControl(ed, R::ToolButton, 5);
  const PixelRect changed = shown.TakeChanges(ed, platform);
  EXPECT_TRUE(Covers(changed, ControlOf(R::ToolButton, 0)));
  EXPECT_TRUE(Covers(changed, ControlOf(R::ToolButton, 5)));
}

// New floating cells of the same size at the same place are repainted
// too, whatever storage they were given.
TEST_F(ShownWindowTest, NewFloatingCellsAtTheSamePlaceAreRepainted) {
  ShowFloating(ed.selection.floating, Picture(4, 4, kBlack), 5, 5);
  shown.TakeChanges(ed, platform);
  ShowFloating(ed.selection.floating, Picture(4, 4, ColourOfChar('r', KeyColour(platform))), 5, 5);
  const PixelRect changed = shown.TakeChanges(ed, platform);
  const ControlSpec& view = ControlOf(R::View);
  EXPECT_EQ(changed.left, view.left + kViewBorder + CellStart(5));
  EXPECT_EQ(changed.top, view.top + kViewBorder + CellStart(5));
  EXPECT_EQ(changed.right, view.left + kViewBorder + CellEnd(8) + 1);
}

}  // namespace
}  // namespace dotora::test
