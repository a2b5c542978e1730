// Selection scenarios through the editor's own entry points: each starts
// from a small picture, acts, and is checked before and after one undo.
#include <functional>

#include "app/Commands.h"
#include "edit/Selection.h"
#include "edit/Undo.h"
#include "support/EditorFixture.h"
#include "tools/PointerDrawing.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

const Art kStart = {
    "rrgg....", "rrgg....", "bbyy....", "bbyy....", "........", "........",
};

struct SelectionCase {
  const char* name;
  std::function<void(EditorTest&)> act;
  Art after;      // cells (0, 0) to (7, 5) after the actions
  Art afterUndo;  // the same cells after one more undo click
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }
};

class SelectionScenarios : public EditorTest, public ::testing::WithParamInterface<SelectionCase> {};

// Marquee over cells (c0, r0)..(c1, r1) with the marquee tool.
void Select(EditorTest& t, int c0, int r0, int c1, int r1) {
  t.ChooseTool(kMarquee);
  t.Drag(1, {{c0, r0}, {c1, r1}});
}
// A press at view pixel (x, y), moves through `moves` (view pixels) and the
// release at the last point; a lifted box follows the pointer meanwhile.
void PressViewAndDrag(EditorTest& t, float x, float y, std::vector<std::pair<float, float>> moves = {}) {
  t.pointer.Press(t.Key(), 1, x, y);
  for (auto [mx, my] : moves) t.pointer.Move(1, mx, my);
  if (!moves.empty()) std::tie(x, y) = moves.back();
  t.pointer.Release(1, 0, x, y);
}

TEST_P(SelectionScenarios, ImageBeforeAndAfterUndo) {
  ed.settings.rightWell = 11;  // right well cyan: erased cells show as 'c'
  Paint(kStart);
  GetParam().act(*this);
  EXPECT_EQ(Cells(0, 0, 8, 6), GetParam().after);
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 8, 6), GetParam().afterUndo);
}

const SelectionCase kScenarios[] = {
    {"LiftAndDropInPlaceChangesNothing",
     [](EditorTest& t) {
       Select(t, 1, 1, 2, 2);
       PressViewAndDrag(t, t.Mid(1), t.Mid(1));
       EXPECT_TRUE(t.ed.selection.floating.shown);
       EXPECT_EQ(t.Cells(1, 1, 2, 2), (Art{
                                          "cc",
                                          "cc",
                                      }));  // erased under the box
       BackgroundPress(t.ed, t.Key(), 1);   // press on the window background drops
       EXPECT_FALSE(t.ed.selection.floating.shown);
       EXPECT_FALSE(t.ed.selection.marquee.shown);
     },
     kStart, kStart},
    {"BoxMovedOneCellRight",
     [](EditorTest& t) {
       Select(t, 0, 0, 1, 1);
       // Over the box the drag counts from inside its border: a cell and a pixel.
       PressViewAndDrag(t, t.Mid(0), t.Mid(0), {{t.Mid(1) + 1, t.Mid(0)}});
       EXPECT_EQ(t.BoxLeft(), 5);
       KeyDown(t.ed, t.platform, kKeyEscape, 0);
     },
     {
         "crrg....",
         "crrg....",
         "bbyy....",
         "bbyy....",
         "........",
         "........",
     },
     kStart},
    {"BoxDraggedOffTheTopLeftKeepsOnlyItsInnerCells",
     [](EditorTest& t) {
       Select(t, 0, 0, 3, 3);
       // Offset (-2, -1): the box's outer corner at (-19, -11).
       PressViewAndDrag(t, t.Mid(3), t.Mid(3), {{t.Mid(3) - 16, t.Mid(3) - 8}});
       EXPECT_EQ(std::make_pair(t.BoxLeft(), t.BoxTop()), std::make_pair(-19, -11));
       KeyDown(t.ed, t.platform, kKeyEscape, 0);
     },
     {
         "ggcc....",
         "yycc....",
         "yycc....",
         "cccc....",
         "........",
         "........",
     },
     kStart},
    {"DeleteOnALiftedBoxLosesTheLiftedCells",
     [](EditorTest& t) {
       Select(t, 0, 0, 1, 1);
       PressViewAndDrag(t, t.Mid(0), t.Mid(0));
       t.ed.settings.rightWell = 13;  // magenta: the second erase uses the right well of its own time
       KeyDown(t.ed, t.platform, kKeyDelete, 0);
       EXPECT_FALSE(t.ed.selection.floating.shown);
       EXPECT_FALSE(t.ed.selection.marquee.shown);
     },
     {
         "mmgg....",
         "mmgg....",
         "bbyy....",
         "bbyy....",
         "........",
         "........",
     },
     {
         "ccgg....",
         "ccgg....",
         "bbyy....",
         "bbyy....",
         "........",
         "........",
     }},
    {"SelectAllThenPressLiftsTheWholeImage",
     [](EditorTest& t) {
       KeyDown(t.ed, t.platform, kKeyA, kCtrlFlag);
       EXPECT_EQ(t.MarqueeRect(), std::make_tuple(-3, -3, 261, 261));
       PressViewAndDrag(t, 100, 100);
       EXPECT_EQ(std::make_tuple(t.BoxLeft(), t.BoxTop(), t.BoxWidth()), std::make_tuple(-3, -3, 262));
       EXPECT_EQ(t.Cells(0, 0, 2, 1), (Art{"cc"}));
       // A press on the box starts a drag; it does not drop.
       PressViewAndDrag(t, 50, 50);
       EXPECT_TRUE(t.ed.selection.floating.shown);
       ToolbarClick(t.ed, t.platform, kCmdRotate);  // drops, then rotates
       EXPECT_EQ(t.Cells(28, 0, 4, 4), (Art{
                                           "bbrr",
                                           "bbrr",
                                           "yygg",
                                           "yygg",
                                       }));
     },
     {
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     },
     kStart},
    {"CtrlXErasesWithoutCopying",
     [](EditorTest& t) {
       Select(t, 2, 0, 3, 1);
       KeyDown(t.ed, t.platform, kKeyX, kCtrlFlag);
       EXPECT_EQ(t.platform.clipboardWrites, 0);
     },
     {
         "rrcc....",
         "rrcc....",
         "bbyy....",
         "bbyy....",
         "........",
         "........",
     },
     kStart},
    {"CtrlShiftXIsNotCtrlX",
     [](EditorTest& t) {
       Select(t, 2, 0, 3, 1);
       KeyDown(t.ed, t.platform, kKeyX, kCtrlFlag | kShiftFlag);
       EXPECT_TRUE(t.ed.selection.marquee.shown);
     },
     kStart, kStart},
    {"ToolbarCutCopiesThenErases",
     [](EditorTest& t) {
       Select(t, 0, 2, 1, 3);
       ToolbarClick(t.ed, t.platform, kCmdCut);
       ASSERT_TRUE(t.platform.clipboard.has_value());
       EXPECT_EQ(t.platform.clipboard->width, 2);
       EXPECT_EQ(t.platform.clipboard->At(1, 1), 0x00FF0000u);  // blue
     },
     {
         "rrgg....",
         "rrgg....",
         "ccyy....",
         "ccyy....",
         "........",
         "........",
     },
     kStart},
    {"SelectAllCopyPasteDropShiftsOneCell",
     [](EditorTest& t) {
       KeyDown(t.ed, t.platform, kKeyA, kCtrlFlag);
       KeyDown(t.ed, t.platform, kKeyC, kCtrlFlag);
       KeyDown(t.ed, t.platform, kKeyV, 0);
       EXPECT_EQ(std::make_pair(t.BoxLeft(), t.BoxTop()), std::make_pair(5, 5));
       EXPECT_FALSE(t.ed.selection.marquee.shown);
       KeyDown(t.ed, t.platform, kKeyEscape, 0);
     },
     {
         "rrgg....",
         "rrrgg...",
         "brrgg...",
         "bbbyy...",
         ".bbyy...",
         "........",
     },
     kStart},
    {"CtrlCOnAFloatingBoxReselectsTheDroppedCells",
     [](EditorTest& t) {
       Select(t, 0, 0, 1, 0);
       PressViewAndDrag(t, t.Mid(0), t.Mid(0), {{t.Mid(4), t.Mid(4)}});
       KeyDown(t.ed, t.platform, kKeyC, kCtrlFlag);
       EXPECT_FALSE(t.ed.selection.floating.shown);
       ASSERT_TRUE(t.ed.selection.marquee.shown);
       EXPECT_EQ(t.MarqueeRect(), std::make_tuple(29, 29, 21, 13));
       ASSERT_TRUE(t.platform.clipboard.has_value());
       EXPECT_EQ(std::make_pair(t.platform.clipboard->width, t.platform.clipboard->height), std::make_pair(2, 1));
     },
     {
         "ccgg....",
         "rrgg....",
         "bbyy....",
         "bbyy....",
         "....rr..",
         "........",
     },
     kStart},
    {"ToolbarCopyOnAFloatingBoxDropsReselectsAndCopies",
     [](EditorTest& t) {
       Select(t, 2, 2, 3, 3);
       PressViewAndDrag(t, t.Mid(2), t.Mid(2), {{t.Mid(5), t.Mid(2)}});
       ToolbarClick(t.ed, t.platform, kCmdCopy);
       EXPECT_TRUE(t.ed.selection.marquee.shown);
       ASSERT_TRUE(t.platform.clipboard.has_value());
       EXPECT_EQ(t.platform.clipboard->At(0, 0), 0x0000FFFFu);
       EXPECT_EQ(std::make_pair(t.platform.clipboard->width, t.platform.clipboard->height), std::make_pair(2, 2));
     },
     {
         "rrgg....",
         "rrgg....",
         "bbcc.yy.",
         "bbcc.yy.",
         "........",
         "........",
     },
     kStart},
};

INSTANTIATE_TEST_SUITE_P(Selection, SelectionScenarios, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, DraggingTheBoxMovesInWholeCellsWithASevenPixelDeadZone) {
  ChooseTool(kMarquee);
  Drag(1, {{4, 4}, {9, 4}});    // six cells in a row: the box is 54 x 14 view pixels
  ViewPressAt(Mid(4), Mid(4));  // lift
  const float left = static_cast<float>(BoxLeft()), top = static_cast<float>(BoxTop());
  const int column = ed.selection.floating.column, row = ed.selection.floating.row;
  const struct {
    float dx;
    int cells;
  } cases[] = {{7, 0}, {-7, 0}, {7.4f, 0}, {8, 1}, {-8, -1}, {15, 1}, {16, 2}};
  // Over the box: counted from where it was taken, inside its border.
  for (const auto& c : cases) {
    ed.selection.floating.column = column;
    const float x = left + 1 + 20, y = top + 1 + 5;  // box pixel (20, 5)
    pointer.Press(KeyColour(platform), 2, x, y);     // any button
    pointer.Move(2, x + c.dx, y);
    pointer.Release(2, 0, x + c.dx, y);
    EXPECT_EQ(BoxLeft(), static_cast<int>(left) + 8 * c.cells) << c.dx;
  }
  // Over the view, below the box: against the box's outer corner.
  ed.selection.floating.column = column;
  pointer.Press(KeyColour(platform), 1, left + 1 + 20, top + 1 + 5);
  pointer.Move(1, left + 20 + 7, 60);
  EXPECT_EQ(BoxLeft(), static_cast<int>(left));
  EXPECT_EQ(ed.selection.floating.row, row + 3);  // (60 - 5 - 29) / 8
  pointer.Move(1, left + 20 + 8, 100);            // below the moved box too
  EXPECT_EQ(BoxLeft(), static_cast<int>(left) + 8);
  pointer.Release(1, 0, left + 20 + 8, 100);
}

// Windows' usual desktop is black, a palette colour: lifted and dropped
// key cells must stay the key, apart from black cells, and follow the
// desktop's colour when it changes.
TEST_F(EditorTest, MovedKeyCellsStayTheKeyOnADesktopOfAPaletteColour) {
  platform.desktopColour = kBlack;
  Paint({"k#"});
  ChooseTool(kMarquee);
  Drag(1, {{0, 0}, {1, 0}});
  pointer.Press(KeyColour(platform), 1, Mid(0), Mid(0));  // lift
  pointer.Move(1, Mid(0), Mid(2));   // below the box: two cells down
  pointer.Release(1, 0, Mid(0), Mid(2));
  KeyDown(ed, platform, kKeyEscape, 0);  // drop
  ASSERT_FALSE(ed.selection.floating.shown);
  platform.desktopColour = 0x00102030;
  EXPECT_EQ(Pixel(0, 2), 0x00102030u);
  EXPECT_EQ(Pixel(1, 2), kBlack);
}

TEST_F(EditorTest, PressOnTheMarqueeEdgeIsOutside) {
  ChooseTool(kMarquee);
  Drag(1, {{2, 2}, {3, 3}});
  pointer.Press(KeyColour(platform), 1, 13, 20);  // x equal to the marquee's left: not inside
  EXPECT_FALSE(ed.selection.marquee.shown);
  EXPECT_FALSE(ed.selection.floating.shown);
}

TEST_F(EditorTest, PressOutsideAFloatingBoxOnlyDropsIt) {
  Paint({"r"});
  ChooseTool(kMarquee);
  Drag(1, {{0, 0}, {0, 0}});
  ed.settings.tool = kPencil;
  pointer.Press(KeyColour(platform), 1, Mid(0), Mid(0));  // lifts, with a pencil snapshot first
  pointer.Release(1, 0, Mid(0), Mid(0));
  pointer.Press(KeyColour(platform), 1, Mid(9), Mid(9));  // drops; nothing drawn
  pointer.Release(1, 0, Mid(9), Mid(9));
  EXPECT_EQ(Cells(9, 9, 1, 1), Art{"."});
  EXPECT_EQ(Cells(0, 0, 1, 1), Art{"r"});
  // The snapshot is still the image before the lift.
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 1, 1), Art{"r"});
}

TEST_F(EditorTest, DeleteOnAPastedBoxTakesNoSnapshot) {
  platform.clipboard = Picture(2, 2, 0x000000FF);
  Paint({"g"});
  SaveUndo(ed.document);
  Paint({"b"});
  KeyDown(ed, platform, kKeyV, kCtrlFlag);
  KeyDown(ed, platform, kKeyDelete, 0);
  EXPECT_FALSE(ed.selection.floating.shown);
  EXPECT_EQ(Cells(0, 0, 3, 3), (Art{
                                   "b..",
                                   "...",
                                   "...",
                               }));
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 1, 1), Art{"g"});
}

TEST_F(EditorTest, KeysWithoutCtrlStillDropAndAClearsTheSelection) {
  const struct {
    int key, shift;
    bool selectionAfter;
  } cases[] = {{kKeyA, 0, false},          {kKeyA, kCtrlFlag | kShiftFlag, false},
               {kKeyC, kShiftFlag, false}, {kKeyX, kAltFlag, false},
               {kKeyC, kCtrlFlag, true},   {kKeyX, kCtrlFlag, true}};
  for (const auto& c : cases) {
    ChooseTool(kMarquee);
    Drag(1, {{1, 1}, {2, 2}});
    pointer.Press(KeyColour(platform), 1, Mid(1), Mid(1));
    pointer.Release(1, 0, Mid(1), Mid(1));
    ASSERT_TRUE(ed.selection.floating.shown);
    KeyDown(ed, platform, c.key, c.shift);
    EXPECT_FALSE(ed.selection.floating.shown) << c.key << "/" << c.shift;
    // Ctrl+X reselects and then erases, which ends the selection again.
    const bool expected = c.selectionAfter && c.key != kKeyX;
    EXPECT_EQ(ed.selection.marquee.shown, expected) << c.key << "/" << c.shift;
  }
}

TEST_F(EditorTest, EscapeDuringAShapeDragAndOtherKeysDoNothing) {
  ChooseTool(kRectangle);
  pointer.Press(KeyColour(platform), 1, Mid(1), Mid(1));
  KeyDown(ed, platform, kKeyA + 1, 0);  // B: not a command
  EXPECT_EQ(ed.gesture.hold, PointerHold::Drawing);
  KeyDown(ed, platform, kKeyDelete, 0);  // the preview outline counts as a selection
  EXPECT_NE(ed.gesture.hold, PointerHold::Drawing);
  EXPECT_TRUE(ed.document.undoSnapshot.HasPicture());
}

// The window shows one outline: during a shape drag the commands on a
// selection act on the cells the shape's preview outlines, and no marquee
// is left behind.
TEST_F(EditorTest, ShapePreviewCountsAsTheSelectionForItsCommands) {
  Paint(
      {
          "rr",
          "rr",
      },
      1, 1);
  ChooseTool(kEllipse);
  pointer.Press(KeyColour(platform), 1, Mid(1), Mid(1));
  pointer.Move(1, Mid(2), Mid(3));
  EXPECT_FALSE(ed.selection.marquee.shown);
  KeyDown(ed, platform, kKeyC, kCtrlFlag);
  ASSERT_TRUE(platform.clipboard);
  EXPECT_EQ(std::make_pair(platform.clipboard->width, platform.clipboard->height), std::make_pair(2, 3));
  EXPECT_EQ(ed.gesture.hold, PointerHold::Drawing);  // copying leaves the drag going on
  KeyDown(ed, platform, kKeyDelete, 0);              // fills the preview's box with the right well's colour
  pointer.Release(1, 0, Mid(2), Mid(3));
  EXPECT_EQ(Cells(0, 0, 4, 5), (Art{
                                   "....",
                                   "....",
                                   "....",
                                   "....",
                                   "....",
                               }));
  EXPECT_FALSE(ed.selection.marquee.shown);
  EXPECT_FALSE(ed.gesture.shapePreview.shown);
}

}  // namespace
}  // namespace dotora::test

#include "window/ViewPointer.h"

namespace dotora::test {
namespace {

// Pointer events over the view's area reach the box or the view as the
// window's controls would deliver them.
TEST_F(EditorTest, PointerRoutingBetweenTheBoxAndTheView) {
  Paint({
      "rr",
      "rr",
  });
  ChooseTool(kMarquee);
  Drag(1, {{0, 0}, {1, 1}});
  pointer.Press(KeyColour(platform), 1, Mid(0), Mid(0));  // on the marquee: lift, and the box follows
  ASSERT_TRUE(ed.selection.floating.shown);
  EXPECT_EQ(ed.gesture.hold, PointerHold::MovingBox);
  pointer.Move(1, Mid(3), Mid(0));  // over the view: three cells right
  EXPECT_EQ(BoxLeft(), 5 + 16);
  pointer.Move(1, 400, 400);  // elsewhere: the box stays
  EXPECT_EQ(BoxLeft(), 21);
  pointer.Release(1, 0, 400, 400);
  EXPECT_NE(ed.gesture.hold, PointerHold::MovingBox);
  const std::string readout = ReadoutText(ed.gesture, 0);
  pointer.Move(0, static_cast<float>(BoxLeft() + 5), 5);  // bare move over the box
  EXPECT_EQ(ReadoutText(ed.gesture, 0), readout);
  // A press on the box starts a drag in box pixels, inside its border.
  pointer.Press(KeyColour(platform), 2, static_cast<float>(BoxLeft() + 11), static_cast<float>(BoxTop() + 11));
  EXPECT_EQ(ed.gesture.hold, PointerHold::MovingBox);
  pointer.Release(2, 0, 0, 0);
  // A press beside the box drops it where it is.
  pointer.Press(KeyColour(platform), 1, Mid(20), Mid(20));
  EXPECT_FALSE(ed.selection.floating.shown);
  EXPECT_EQ(Cells(0, 0, 5, 2), (Art{
                                   "...rr",
                                   "...rr",
                               }));
}

}  // namespace
}  // namespace dotora::test
