// The view's pointer routing through the window's own entry points: the
// floating box follows the pointer only over the drawing area, the view's
// border is not drawing area, and a release commits only what its own drag
// has shown.
#include "window/ViewPointer.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/Commands.h"
#include "edit/Selection.h"
#include "support/EditorFixture.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

// --- what a press does while it is held ---

// Each press says what it now does, and the view's pointer keeps that one
// state: a tool drawing, a lifted box moving, or nothing more (a press
// that dropped the box or ended the selection); the last button up ends
// it, an earlier one only ends the drawing.
TEST_F(EditorTest, APressSaysWhatItDoesUntilItsLastButtonIsUp) {
  struct Case {
    const char* name;
    std::function<void(EditorTest&)> before;  // sets the scene, no button held
    int column, row;                          // the press
    PointerHold held;
  };
  const auto select = [](EditorTest& t) {
    t.ChooseTool(kMarquee);
    t.Drag(kLeftButton, {{2, 2}, {4, 4}});
  };
  const Case cases[] = {
      {"a tool draws", [](EditorTest&) {}, 6, 6, PointerHold::Drawing},
      {"inside the selection lifts it", select, 3, 3, PointerHold::MovingBox},
      {"outside the selection ends it", select, 9, 9, PointerHold::Pressed},
      {"beside a floating box drops it",
       [select](EditorTest& t) {
         select(t);
         t.Click(kLeftButton, 3, 3);
       },
       9, 9, PointerHold::Pressed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSelection(ed.selection, ed.gesture);
    ChooseTool(kPencil);
    c.before(*this);
    ASSERT_EQ(ed.gesture.hold, PointerHold::None);
    pointer.Press(KeyColour(platform), kLeftButton, Mid(c.column), Mid(c.row));
    EXPECT_EQ(ed.gesture.hold, c.held);
    pointer.Press(KeyColour(platform), kRightButton, Mid(c.column), Mid(c.row));
    pointer.Release(kRightButton, kLeftButton, Mid(c.column), Mid(c.row));
    // Another button up: a drawing ends, a moving box goes on moving.
    EXPECT_EQ(ed.gesture.hold, c.held == PointerHold::MovingBox ? c.held : PointerHold::Pressed);
    pointer.Release(kLeftButton, 0, Mid(c.column), Mid(c.row));
    EXPECT_EQ(ed.gesture.hold, PointerHold::None);
  }
}

// --- the box drag ---

struct BoxRoute {
  const char* name;
  bool wholeImage;  // Ctrl+A lifts the whole image, else cells (2, 2)-(3, 3)
  float x, y;       // where the pointer moves, view pixels
  int expectedLeft;
};

class BoxDrag : public EditorTest, public ::testing::WithParamInterface<BoxRoute> {};

TEST_P(BoxDrag, FollowsOnlyOverTheDrawingArea) {
  const BoxRoute& r = GetParam();
  Paint(
      {
          "rr",
          "rr",
      },
      2, 2);
  if (r.wholeImage) {
    KeyDown(ed, platform, kKeyA, kCtrlFlag);
    pointer.Press(KeyColour(platform), 1, Mid(5), Mid(5));
  } else {
    ChooseTool(kMarquee);
    Drag(1, {{2, 2}, {3, 3}});
    pointer.Press(KeyColour(platform), 1, Mid(2), Mid(2));
  }
  ASSERT_EQ(ed.gesture.hold, PointerHold::MovingBox);
  pointer.Move(1, r.x, r.y);
  EXPECT_EQ(BoxLeft(), r.expectedLeft);
  pointer.Release(1, 0, r.x, r.y);
  EXPECT_NE(ed.gesture.hold, PointerHold::MovingBox);
  EXPECT_TRUE(ed.selection.floating.shown);
}

const BoxRoute kBoxRoutes[] = {
    // Grabbed at cell 2's middle, 6 pixels into the box; box pixels lie 1
    // inside its border, so 15 pixels right over the box make one cell.
    {"over_the_box_inside_the_view", false, CellCentre(4) - 1, CellCentre(2), 13 + 8},
    // 8 pixels right over the box are 7 box pixels from the grab: no move.
    {"eight_pixels_over_the_box", false, CellCentre(3), CellCentre(2), 13},
    {"over_the_rest_of_the_view", false, CellCentre(12), CellCentre(2), 13 + 80},
    {"over_the_right_border", false, kViewSize, CellCentre(2), 13},
    {"over_the_left_border", false, -kViewBorder, CellCentre(2), 13},
    {"outside_the_view", false, 400, CellCentre(2), 13},
    {"whole_image_inside_the_view", true, CellCentre(7), CellCentre(5), -3 + 8},
    {"whole_image_past_the_right_edge", true, kViewSize + 1, CellCentre(5), -3},
    {"whole_image_far_outside", true, 600, CellCentre(5), -3},
};

INSTANTIATE_TEST_SUITE_P(Routes, BoxDrag, ::testing::ValuesIn(kBoxRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, ABoxDragThatLeavesAndReentersTheViewGoesOnFromWhereItStopped) {
  Paint(
      {
          "rr",
          "rr",
      },
      2, 2);
  ChooseTool(kMarquee);
  Drag(1, {{2, 2}, {3, 3}});
  pointer.Press(KeyColour(platform), 1, Mid(2), Mid(2));
  pointer.Move(1, Mid(4), Mid(2));
  pointer.Move(1, 300, Mid(2));
  pointer.Move(1, 900, 900);
  EXPECT_EQ(BoxLeft(), 13 + 16);
  pointer.Move(1, Mid(6), Mid(2));
  pointer.Release(1, 0, Mid(6), Mid(2));
  KeyDown(ed, platform, kKeyEscape, 0);  // Esc drops it
  EXPECT_EQ(Cells(2, 2, 8, 2), (Art{
                                   "....rr..",
                                   "....rr..",
                               }));
}

// --- presses on the view's border ---

struct BorderSide {
  const char* name;
  float x, y;
};

const BorderSide kSides[] = {
    {"left", -kViewBorder, CellCentre(4)},
    {"top", CellCentre(4), -kViewBorder},
    {"right", kViewSize, CellCentre(4)},
    {"bottom", CellCentre(4), kViewSize},
};

class BorderPress : public EditorTest, public ::testing::WithParamInterface<std::tuple<int, BorderSide>> {};

// An earlier drag of the same tool leaves its overlays' coordinates behind;
// a press on the border, moves along it and outside, and the release change
// nothing at all.
TEST_P(BorderPress, DoesNothingForEveryTool) {
  const auto& [tool, side] = GetParam();
  ChooseTool(tool);
  Drag(1, {{1, 1}, {4, 3}});
  ed.settings.leftWell = 12;   // red
  ed.settings.rightWell = 9;   // blue
  const IndexedPicture image = ed.document.image.Snapshot();
  const IndexedPicture undo = ed.document.undoSnapshot.Snapshot();
  const bool undoHeld = ed.document.undoSnapshot.HasPicture();
  const auto readout = std::make_pair(ReadoutText(ed.gesture, 0), ReadoutText(ed.gesture, 1));
  const auto marquee = ed.selection.marquee.shown;
  const auto band = ed.gesture.rubberBand.shown;

  for (int button : {1, 2}) {
    pointer.Press(KeyColour(platform), button, side.x, side.y);
    pointer.Move(button, side.x, side.y);
    pointer.Move(button, 400, 400);
    pointer.Release(button, 0, side.x, side.y);
  }

  EXPECT_EQ(ed.document.image.Snapshot(), image);
  EXPECT_EQ(ed.document.undoSnapshot.Snapshot(), undo);
  EXPECT_EQ(ed.document.undoSnapshot.HasPicture(), undoHeld);
  EXPECT_EQ(std::make_pair(ReadoutText(ed.gesture, 0), ReadoutText(ed.gesture, 1)), readout);
  EXPECT_EQ(ed.selection.marquee.shown, marquee);
  EXPECT_EQ(ed.gesture.rubberBand.shown, band);
  EXPECT_NE(ed.gesture.hold, PointerHold::Drawing);
  EXPECT_FALSE(ed.selection.floating.shown);
}

INSTANTIATE_TEST_SUITE_P(EveryToolEverySide, BorderPress,
                         ::testing::Combine(::testing::Range(0, kToolCount), ::testing::ValuesIn(kSides)),
                         [](const auto& info) {
                           return "tool" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

TEST_F(EditorTest, TwoButtonsPressedTogetherOnTheBorderDoNothing) {
  ChooseTool(kRectangle);
  Drag(1, {{1, 1}, {4, 3}});
  const IndexedPicture image = ed.document.image.Snapshot();
  pointer.Press(KeyColour(platform), 1, kViewSize, 40);
  pointer.Press(KeyColour(platform), 2, kViewSize, 40);
  pointer.Move(3, kViewSize, 60);
  pointer.Release(2, 1, kViewSize, 60);
  pointer.Release(1, 0, kViewSize, 60);
  EXPECT_EQ(ed.document.image.Snapshot(), image);
}

TEST_F(EditorTest, AReleaseWithoutAPressDoesNothing) {
  ChooseTool(kLine);
  Drag(1, {{0, 0}, {5, 0}});
  const IndexedPicture image = ed.document.image.Snapshot();
  pointer.Release(1, 0, Mid(9), Mid(9));
  pointer.Release(1, 0, 300, 300);
  EXPECT_EQ(ed.document.image.Snapshot(), image);
}

// Only a button pressed inside the drawing area keeps the pointer: moves
// outside reach the view then, and the drag may leave and come back.
TEST_F(EditorTest, ADragThatLeavesAndReentersTheViewEndsWhereItIsReleased) {
  ChooseTool(kLine);
  pointer.Press(KeyColour(platform), 1, Mid(1), Mid(1));
  pointer.Move(1, 300, Mid(1));
  EXPECT_EQ(ReadoutText(ed.gesture, 0), "37");  // the readout follows outside while captured
  pointer.Move(1, Mid(6), Mid(1));
  pointer.Release(1, 0, Mid(6), Mid(1));
  EXPECT_EQ(Cells(0, 1, 8, 1), (Art{".######."}));
  // Without a button held, moves over the border or outside do not reach the view.
  pointer.Move(0, kViewSize, Mid(3));
  pointer.Move(0, 300, Mid(3));
  EXPECT_EQ(ReadoutText(ed.gesture, 0), "6");
}

// Independently of the border: a press at the very edge of the drawing area
// rounds to cell 32, outside the image, and its release shows and commits nothing.
TEST_F(EditorTest, AReleaseNeverCommitsAnEarlierDragsOutline) {
  for (int tool : {static_cast<int>(kLine), static_cast<int>(kRectangle), static_cast<int>(kFilledEllipse)}) {
    ChooseTool(tool);
    Drag(1, {{1, 1}, {4, 3}});
    ed.settings.leftWell = 12;  // red
    const IndexedPicture image = ed.document.image.Snapshot();
    pointer.Press(KeyColour(platform), 1, kViewSize - 0.4f, Mid(4));
    pointer.Release(1, 0, kViewSize - 0.4f, Mid(4));
    EXPECT_EQ(ed.document.image.Snapshot(), image) << "tool " << tool;
    ed.settings.leftWell = kBlackIndex;
  }
}

// --- buttons other than left, right and middle ---

// A mouse's back and forward buttons (reported as 0, or as values past 4)
// and any value that is not one button do nothing anywhere: no drawing, no
// colour picked, the floating box stays where it floats.
class OtherButton : public EditorTest, public ::testing::WithParamInterface<int> {};

TEST_P(OtherButton, DoesNothing) {
  const int button = GetParam();
  Paint(
      {
          "rr",
          "rr",
      },
      2, 2);
  ChooseTool(kMarquee);
  Drag(1, {{2, 2}, {3, 3}});
  ViewPressAt(Mid(2), Mid(2));  // lifts the cells into a floating box
  ASSERT_TRUE(ed.selection.floating.shown);
  const Art before = Image();
  const int boxLeft = BoxLeft();

  pointer.Press(KeyColour(platform), button, Mid(10), Mid(10));
  pointer.Move(0, Mid(12), Mid(12));  // moves count only the three buttons held
  pointer.Release(button, 0, Mid(12), Mid(12));
  BackgroundPress(ed, KeyColour(platform), button);
  SwatchPress(ed.settings, 12, button);
  BackgroundSwatchPress(ed.settings, button);

  EXPECT_TRUE(ed.selection.floating.shown);
  EXPECT_EQ(BoxLeft(), boxLeft);
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(ed.settings.leftWell, kBlackIndex);
  EXPECT_EQ(ed.settings.rightWell, kWhiteIndex);

  ChooseTool(kPencil);
  pointer.Press(KeyColour(platform), button, Mid(20), Mid(20));
  pointer.Release(button, 0, Mid(20), Mid(20));
  EXPECT_EQ(Pixel(20, 20), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Values, OtherButton, ::testing::Values(0, 3, 8, 16),
                         [](const auto& info) { return "button_" + std::to_string(info.param); });

}  // namespace
}  // namespace dotora::test
