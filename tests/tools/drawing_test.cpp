// Drawing through the view's pointer handlers, checked as ASCII art of the
// working image, then undone.
#include <functional>

#include "support/LayoutPoints.h"
#include "app/Commands.h"
#include "edit/Selection.h"
#include "model/View.h"
#include "layout/LiveControls.h"
#include "layout/WindowLayout.h"
#include "support/EditorFixture.h"
#include "tools/PointerDrawing.h"
#include "tools/Shapes.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

// Feeds pointer input to the drawing tools and compares the resulting image with pictures made of
// letters. Each row of the case table names a tool, an action, the expected top-left 12 x 8 cells
// and, where needed, a starting picture; one parameterized test runs them all, then compares view
// with image and takes one undo step. The separate tests after it look at state a picture can't
// show: marquee, rubber band, wells, tool frame and undo snapshot. GoogleTest builds a new fixture
// for each test, so no test relies on another's editor state.
struct DrawCase {
  const char* name;
  int tool;
  // Takes the fixture as an argument because the table is built before any test object exists.
  std::function<void(EditorTest&)> act;
  Art expected;    // cells (0, 0) to (11, 7)
  Art setup = {};  // painted at (0, 0) before the tool acts
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

// The wells: left red, right blue.
void RedAndBlue(EditorTest& t, Editor& ed) {
  (void)t;
  // Each button sets only its own well, so the two presses can't disturb each other.
  SwatchPress(ed.settings, 12, kLeftButton);
  SwatchPress(ed.settings, 9, kRightButton);
}

class Drawing : public EditorTest, public ::testing::WithParamInterface<DrawCase> {};

// Both wells differ from the black that setup pictures use, so a cell the tool drew can be told
// from one that was there before.
TEST_P(Drawing, DrawsTheExpectedCellsAndUndoesThem) {
  RedAndBlue(*this, ed);
  ChooseTool(GetParam().tool);
  Paint(GetParam().setup);
  // Taken after the setup is painted, so the undo must bring back the setup and not a blank image.
  const Art before = Image();
  GetParam().act(*this);
  EXPECT_EQ(Cells(0, 0, 12, 8), GetParam().expected);
  // An action has to end its own press; a drag still open here would mean the release was not
  // handled.
  EXPECT_NE(ed.gesture.hold, PointerHold::Drawing);
  // The view shows exactly the working image.
  for (int r = 0; r < kImageSize; ++r)
    for (int c = 0; c < kImageSize; ++c)
      ASSERT_EQ(ViewPixel(SamplingPixel(c), SamplingPixel(r)), ed.document.image.ReadPixel(c, r, KeyColour(platform)))
          << c << "," << r;
  // A single undo has to take back the whole action, however many moves it had. This compares the
  // full image, so it also covers cells outside the 12 x 8 corner.
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Image(), before);
}

// Press, moves and release with explicit button values and view positions.
struct Step {
  enum Kind { Down, Move, Up } kind;
  // For Down and Up the one button that changes; for Move the sum of the buttons held, so 3 is
  // left (1) and right (2) together.
  int button;
  // View pixels, not cells; they may be negative or past the image, to play a pointer that has
  // left the view.
  float x, y;
};
// Plays the steps in order straight into the pointer handlers. Release gets 0 as its second
// argument whatever the script still holds down.
void Run(EditorTest& t, std::vector<Step> steps) {
  for (const Step& s : steps) {
    if (s.kind == Step::Down) t.pointer.Press(t.Key(), s.button, s.x, s.y);
    if (s.kind == Step::Move) t.pointer.Move(s.button, s.x, s.y);
    if (s.kind == Step::Up) t.pointer.Release(s.button, 0, s.x, s.y);
  }
}
// The view pixel at a cell's centre: cells are 8 pixels apart, so M(2) is 8 * 2 + 3 = 19.
constexpr float M(int cell) { return static_cast<float>(CellCentre(cell)); }

// In the art, r is the left well's red, b the right well's blue, # black and . white. In the flood
// fill case at the end, the black diagonal touches only corner to corner, yet the fill must not
// slip through it: three cells turn red.
const DrawCase kDrawCases[] = {
    {"PencilClickPaintsThePressedCell",
     kPencil,
     [](EditorTest& t) { t.Click(1, 3, 2); },
     {
         "............",
         "............",
         "...r........",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"FastPencilStrokeLeavesGaps",
     kPencil,
     [](EditorTest& t) {
       // Only cells that receive an event are painted; nothing joins them, so three events give
       // three cells.
       t.Drag(1, {{1, 1}, {4, 1}, {8, 1}});
     },
     {
         "............",
         ".r..r...r...",
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"RightButtonPencilUsesTheRightWell",
     kPencil,
     [](EditorTest& t) {
       t.Drag(2, {{1, 1}, {2, 1}});
     },
     {
         "............",
         ".bb.........",
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"LeftAndRightHeldPaintsTheLeftWell",
     kPencil,
     [](EditorTest& t) {
       // The move reports 3, both buttons held, and the left one decides the colour.
       Run(t, {{Step::Down, 1, M(1), M(1)}, {Step::Move, 3, M(2), M(1)}, {Step::Up, 1, M(2), M(1)}});
     },
     {
         "............",
         ".rr.........",
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"MiddleButtonDrawsInTheLeftWell",
     kLine,
     [](EditorTest& t) {
       // Button 4 is the middle one; a shape it draws takes the left well's colour.
       t.Drag(4, {{0, 0}, {3, 0}});
     },
     {
         "rrrr........",
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"LineSetsBothEnds",
     kLine,
     [](EditorTest& t) {
       t.Drag(1, {{2, 5}, {9, 5}});
     },
     {
         "............",
         "............",
         "............",
         "............",
         "............",
         "..rrrrrrrr..",
         "............",
         "............",
     }},
    {"LineClickSetsThePressedCell",
     kLine,
     [](EditorTest& t) { t.Click(2, 4, 4); },
     {
         "............",
         "............",
         "............",
         "............",
         "....b.......",
         "............",
         "............",
         "............",
     }},
    {"LineReleasedOutsideEndsAtTheLastCellInside",
     kLine,
     [](EditorTest& t) {
       // The move to x = -20 is outside, so the end stays at cell (0, 2) from the move before, and
       // row 6 is ignored too.
       Run(t, {{Step::Down, 1, M(3), M(2)},
               {Step::Move, 1, M(0), M(2)},
               {Step::Move, 1, -20, M(6)},
               {Step::Up, 1, -20, M(6)}});
     },
     {
         "............",
         "............",
         "rrrr........",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"RectangleInTheLeftWell",
     kRectangle,
     [](EditorTest& t) {
       t.Drag(1, {{2, 2}, {5, 4}});
     },
     {
         "............",
         "............",
         "..rrrr......",
         "..r..r......",
         "..rrrr......",
         "............",
         "............",
         "............",
     }},
    {"FilledRectangleWithTheRightButton",
     kFilledRectangle,
     [](EditorTest& t) {
       // The pressed button's well draws the outline and the other well fills the inside, so the
       // right button gives blue around red.
       t.Drag(2, {{2, 2}, {5, 4}});
     },
     {
         "............",
         "............",
         "..bbbb......",
         "..brrb......",
         "..bbbb......",
         "............",
         "............",
         "............",
     }},
    {"FilledEllipse",
     kFilledEllipse,
     [](EditorTest& t) {
       // Both corner cells count: columns 0 to 6 and rows 0 to 4 make a shape 7 wide and 5 high.
       t.Drag(1, {{0, 0}, {6, 4}});
     },
     {
         "..rrr.......",
         "rrbbbrr.....",
         "rbbbbbr.....",
         "rrbbbrr.....",
         "..rrr.......",
         "............",
         "............",
         "............",
     }},
    {"OneCellShape",
     kEllipse,
     [](EditorTest& t) { t.Click(1, 7, 7); },
     {
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
         "............",
         ".......r....",
     }},
    {"SecondButtonRestartsTheDrag",
     kLine,
     [](EditorTest& t) {
       // The second press drops the unfinished line on row 0 and starts again at (1, 3) in its own
       // colour, which the later move with both buttons held doesn't change. The right button's
       // release draws the line; the left one's, coming last, adds nothing.
       Run(t, {{Step::Down, 1, M(0), M(0)},
               {Step::Move, 1, M(5), M(0)},
               {Step::Down, 2, M(1), M(3)},
               {Step::Move, 3, M(3), M(3)},
               {Step::Up, 2, M(3), M(3)},
               {Step::Up, 1, M(3), M(3)}});
     },
     {
         "............",
         "............",
         "............",
         ".bbb........",
         "............",
         "............",
         "............",
         "............",
     }},
    {"JustLeftOfTheViewCountsAsColumnZero",
     kPencil,
     [](EditorTest& t) {
       // Dividing by the pitch of 8 and dropping the fraction turns -7.4 into column 0, while -8
       // gives -1 and is outside. So row 2 gets a cell and row 3 none.
       Run(t, {{Step::Down, 1, M(1), M(1)},
               {Step::Move, 1, -7.4f, M(2)},
               {Step::Move, 1, -8, M(3)},
               {Step::Up, 1, -8, M(3)}});
     },
     {
         "............",
         ".r..........",
         "r...........",
         "............",
         "............",
         "............",
         "............",
         "............",
     }},
    {"FloodFillFourConnected",
     kFloodFill,
     [](EditorTest& t) { t.Click(1, 0, 0); },
     {
         "rr#.........",
         "r#..........",
         "#...........",
         "............",
         "............",
         "............",
         "............",
         "............",
     },
     {
         "..#",
         ".#.",
         "#..",
     }},
};

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, Drawing, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, DragFromEitherCornerGivesTheSameShapeAndOutline) {
  ChooseTool(kFilledEllipse);
  Drag(1, {{9, 9}, {2, 4}});
  const Art one = Image();
  // Without this undo the second ellipse would be drawn over the first, and cells it missed would
  // go unnoticed.
  ToolbarClick(ed, platform, kCmdUndo);
  Drag(1, {{2, 4}, {9, 9}});
  EXPECT_EQ(Image(), one);

  ChooseTool(kMarquee);
  Drag(1, {{9, 9}, {2, 4}});
  const auto a = MarqueeRect();
  // A press made while a marquee is shown acts on that selection, so it has to go before the
  // second drag can start a new one.
  ClearSelection(ed.selection, ed.gesture);
  Drag(1, {{2, 4}, {9, 9}});
  EXPECT_EQ(a, MarqueeRect());
  // The frame starts 3 pixels before the first cell and is 5 longer than the cells: left 8 * 2 - 3
  // = 13, top 8 * 4 - 3 = 29, width 8 * 8 + 5 = 69, height 6 * 8 + 5 = 53.
  EXPECT_EQ(a, std::make_tuple(13, 29, 69, 53));
}

TEST_F(EditorTest, OneCellMarqueeIsThirteenPixelsAndStays) {
  ChooseTool(kMarquee);
  Click(1, 4, 6);
  EXPECT_TRUE(ed.selection.marquee.shown);
  // The same sums for one cell: 8 * 4 - 3 = 29, 8 * 6 - 3 = 45, and 8 + 5 = 13 for each side.
  EXPECT_EQ(MarqueeRect(), std::make_tuple(29, 45, 13, 13));
  EXPECT_FALSE(ed.document.undoSnapshot.HasPicture());
}

// Escape comes between the move and the release, so the release finds no drag to finish. A shape
// must therefore leave the undo snapshot alone until it is really drawn.
TEST_F(EditorTest, ReleaseAfterClearSelectionDrawsNothingAndTakesNoSnapshot) {
  ChooseTool(kRectangle);
  pointer.Press(KeyColour(platform), 1, M(1), M(1));
  pointer.Move(1, M(5), M(5));
  KeyDown(ed, platform, kKeyEscape, 0);
  EXPECT_FALSE(ed.selection.marquee.shown);
  pointer.Release(1, 0, M(5), M(5));
  EXPECT_EQ(Image(), Art(kImageSize, std::string(kImageSize, '.')));
  EXPECT_FALSE(ed.document.undoSnapshot.HasPicture());
}

TEST_F(EditorTest, RubberBandJoinsCellCentresAndStopsOutsideTheCells) {
  ChooseTool(kLine);
  pointer.Press(KeyColour(platform), 1, M(2), M(5));
  pointer.Move(1, M(9), M(6));
  EXPECT_TRUE(ed.gesture.rubberBand.shown);
  EXPECT_EQ(RubberBandEnds(), std::make_tuple(19, 43, 75, 51));
  // 400 lies past the last cell, as 32 cells of 8 pixels end at 256. The band keeps its old end at
  // 75, but the pointer's cell still follows: 400 / 8 = 50.
  pointer.Move(1, 400, M(7));
  EXPECT_EQ(std::get<2>(RubberBandEnds()), 75);
  EXPECT_EQ(ed.gesture.pointerCell.column, 50);
  pointer.Release(1, 0, 400, M(7));
  EXPECT_FALSE(ed.gesture.rubberBand.shown);
}

TEST_F(EditorTest, WithAMarqueeShownAPressOutsideOnlyRemovesIt) {
  ChooseTool(kMarquee);
  Drag(1, {{2, 2}, {4, 4}});
  ed.settings.tool = kPencil;  // as if the tool changed without a tool click
  // This press is used up by removing the marquee, so the pencil draws nothing until the next
  // click.
  Click(1, 10, 10);
  EXPECT_FALSE(ed.selection.marquee.shown);
  EXPECT_EQ(Cells(10, 10, 1, 1), Art{"."});
  Click(1, 10, 10);
  EXPECT_EQ(Cells(10, 10, 1, 1), Art{"#"});
}

TEST_F(EditorTest, FillWithTheTargetColourChangesNothingButTakesASnapshot) {
  Paint({"r"});
  ed.settings.leftWell = kWhiteIndex;
  ChooseTool(kFloodFill);
  // The cell at (5, 5) is already white, the fill colour. The image stays as it was, yet the click
  // still counts as an undo step.
  Click(1, 5, 5);
  EXPECT_EQ(Cells(0, 0, 2, 1), Art{"r."});
  EXPECT_TRUE(ed.document.undoSnapshot.HasPicture());
}

TEST_F(EditorTest, BackgroundSwatchPaintsTheKeyColour) {
  BackgroundSwatchPress(ed.settings, kLeftButton);
  EXPECT_EQ(ed.settings.leftWell, kKeyIndex);
  Click(1, 1, 1);
  EXPECT_EQ(Pixel(1, 1), KeyColour(platform));
  EXPECT_EQ(ViewPixel(8 + 2, 8 + 2), static_cast<std::int32_t>(KeyColour(platform)));
}

TEST_F(EditorTest, SwatchPressesPickWellsByButton) {
  const struct {
    int button;
    ColourWord left, right;
  } cases[] = {{kLeftButton, 0x000000FF, kWhite}, {kRightButton, kBlack, 0x000000FF}, {kMiddleButton, kBlack, kWhite}};
  for (const auto& c : cases) {
    // Both wells are reset for each button, so the middle button's row proves that neither was
    // touched.
    ed.settings.leftWell = kBlackIndex;
    ed.settings.rightWell = kWhiteIndex;
    SwatchPress(ed.settings, 12, c.button);
    EXPECT_EQ(WordOf(ed.settings.leftWell), c.left) << c.button;
    EXPECT_EQ(WordOf(ed.settings.rightWell), c.right) << c.button;
  }
}

TEST_F(EditorTest, ToolClickMovesTheFrameAndClearsTheSelection) {
  for (int i = 0; i < kToolCount; ++i) {
    // Chosen anew each round, since the tool click below changes the tool and a marquee must be
    // shown for the clearing to be seen.
    ChooseTool(kMarquee);
    Drag(1, {{1, 1}, {2, 2}});
    ToolClick(ed, KeyColour(platform), i);
    EXPECT_EQ(ed.settings.tool, i);
    EXPECT_FALSE(ed.selection.marquee.shown);
    const LiveControl frame = LiveControlOf(ed, platform, ControlOf(ControlRole::ToolFrame));
    // Tools stand two to a column, 40 pixels apart: tool 3 has its frame at left 8 + 40 = 48 and
    // top 72 + 40 = 112.
    EXPECT_EQ(std::make_pair(frame.spec.left, frame.spec.top), std::make_pair(8 + 40 * (i / 2), 72 + 40 * (i % 2)));
  }
}

TEST_F(EditorTest, PencilStrokeIsOneUndoStepAndPaintsOnlyItsSquare) {
  Drag(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  // The pencil touches the cell's 7 x 7 square, not its grid lines.
  EXPECT_EQ(ViewPixel(7, 3), static_cast<std::int32_t>(kGridColour));
  // Pixel 6 is the last of the first cell's square, and pixel 7 is already the grid line.
  EXPECT_EQ(ViewPixel(6, 6), static_cast<std::int32_t>(kBlack));
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 4, 1), Art{"...."});
}

}  // namespace
}  // namespace dotora::test
