// The front door: raw window events at window points, routed to the
// control under the pointer, a press followed until its last button is up,
// and points over the view turned into cells at every display scale.
#include "support/LayoutPoints.h"
#include "window/FrontDoor.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/Commands.h"
#include "layout/LiveControls.h"
#include "model/Palette.h"
#include "support/EditorFixture.h"
#include "support/PictureBytes.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

using R = ControlRole;

WindowPoint In(R role, int index, int dx, int dy) {
  const ControlSpec& c = ControlOf(role, index);
  return {static_cast<float>(c.left + dx), static_cast<float>(c.top + dy)};
}
WindowPoint Centre(R role, int index = 0) {
  const ControlSpec& c = ControlOf(role, index);
  return In(role, index, c.width / 2, c.height / 2);
}
WindowPoint Bare() {
  int x = 0, y = 0;
  BackgroundPoint(&x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}
// The window point over the middle of a cell at 100 %.
WindowPoint OverCell(int column, int row) {
  return In(R::View, 0, kViewBorder + CellCentre(column), kViewBorder + CellCentre(row));
}

class FrontDoorTest : public EditorTest {
 public:
  void Click(WindowPoint at, int button = kLeftButton) {
    door.PointerPressed(at, button, 0);
    door.PointerReleased(at, button, 0, 0);
  }
  // Ctrl+A and a press on the view: the whole image floats.
  void FloatTheImage() {
    door.KeyPressed(kKeyA, kCtrlFlag);
    Click(OverCell(5, 5));
    ASSERT_TRUE(ed.selection.floating.shown);
  }
  FrontDoor door{ed, platform};
};

// --- presses by place ---

struct PressPlace {
  const char* name;
  WindowPoint at;
  bool keepsTheBoxFloating;
};

class PressOn : public FrontDoorTest, public ::testing::WithParamInterface<PressPlace> {};

// A press on the bare window drops a floating box; every control without a
// press of its own swallows the press.
TEST_P(PressOn, DropsTheBoxOnlyOverTheBareWindow) {
  FloatTheImage();
  Click(GetParam().at);
  EXPECT_EQ(ed.selection.floating.shown, GetParam().keepsTheBoxFloating);
  EXPECT_FALSE(door.HoldsPointer());
}

const PressPlace kPressPlaces[] = {
    {"bare_window", Bare(), false},
    {"preview", Centre(R::Preview), true},
    {"desktop_square", In(R::DesktopSquare, 0, 5, 6), true},
    {"left_well", Centre(R::LeftWell), true},
    {"right_well", Centre(R::RightWell), true},
    {"caption", In(R::Caption, 4, 4, 4), true},
    {"readout", In(R::Readout, 0, 2, 4), true},
    {"light_band", In(R::LightBand, 0, 200, 76), true},
    {"version_band", In(R::VersionBand, 0, 600, 5), true},
    {"shadow_band", In(R::ShadowBand, 0, 253, 255), true},
    {"view_border", In(R::View, 0, 0, 100), true},
};

INSTANTIATE_TEST_SUITE_P(Places, PressOn, ::testing::ValuesIn(kPressPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontDoorTest, SwatchesPickTheWellOfTheButton) {
  door.PointerPressed(Centre(R::Swatch, 12), kRightButton, 0);
  door.PointerReleased(Centre(R::Swatch, 12), kRightButton, 0, 0);
  EXPECT_EQ(ed.settings.rightWell, 12);
  EXPECT_EQ(ed.settings.leftWell, kBlackIndex);
  Click(In(R::Swatch, 9, 1, 1));
  EXPECT_EQ(ed.settings.leftWell, 9);
}

// A button acts on the left button's release over the button it was
// pressed on: not when released elsewhere, not for the other buttons.
TEST_F(FrontDoorTest, AButtonActsOnAClickOnly) {
  door.PointerPressed(Centre(R::ToolButton, kLine), kLeftButton, 0);
  EXPECT_TRUE(door.HoldsPointer());
  door.PointerReleased(Centre(R::ToolButton, kRectangle), kLeftButton, 0, 0);
  EXPECT_EQ(ed.settings.tool, kPencil);
  EXPECT_FALSE(door.HoldsPointer());
  Click(Centre(R::ToolButton, kLine), kRightButton);
  EXPECT_EQ(ed.settings.tool, kPencil);
  Click(In(R::ToolButton, kLine, 31, 31));
  EXPECT_EQ(ed.settings.tool, kLine);
  // While pressed, the button does not follow the pointer about.
  door.PointerMoved(Centre(R::ToolbarButton, kCmdRotate), 0, 0);
  door.PointerPressed(Centre(R::ToolbarButton, kCmdRotate), kLeftButton, 0);
  door.PointerMoved(Centre(R::ToolButton, 0), kLeftButton, 0);
  EXPECT_TRUE(ed.settings.highlightShown);
  EXPECT_EQ(ed.settings.highlightedButton, &ControlOf(R::ToolbarButton, kCmdRotate));
}

// --- what the door tells and asks, answered as events ---

// The text of a message the door is asking, or of a file dialog's filter.
std::string AskedText(const Question* asked) {
  if (asked == nullptr) return "(nothing)";
  if (const auto* message = std::get_if<MessageRequest>(asked)) return message->text;
  return std::get<FileQuestion>(*asked).request.filter;
}

// New, then Save over an existing file, answered one step at a time as a
// window without modal boxes (a web page) would: each question waits for
// its answer; until it comes no other event reaches the editor; the
// answers finish the command, and no dialog is shown by the core.
// While a press on the view is held, the view keeps the pointer: a click
// made over another control meanwhile (a second button, as a window
// delivers it) goes to the view, and that control does nothing.
TEST_F(FrontDoorTest, AClickWhileTheViewHoldsThePointerGoesToTheView) {
  ed.settings.leftWell = 12;  // red
  door.PointerPressed(OverCell(3, 3), kLeftButton, 0);
  ASSERT_TRUE(door.HoldsPointer());
  door.PointerPressed(Centre(R::ToolButton, kLine), kRightButton, 0);
  door.PointerReleased(Centre(R::ToolButton, kLine), kRightButton, kLeftButton, 0);
  EXPECT_EQ(ed.settings.tool, kPencil);  // no tool click
  EXPECT_TRUE(door.HoldsPointer());      // the left button is still down on the view
  door.PointerReleased(Centre(R::ToolButton, kLine), kLeftButton, 0, 0);
  EXPECT_FALSE(door.HoldsPointer());
  EXPECT_EQ(ed.settings.tool, kPencil);
  EXPECT_EQ(ed.document.image.At(3, 3), 12);  // the pencil's press drew its cell
}

TEST_F(FrontDoorTest, QuestionsWaitForTheirAnswersAsEvents) {
  platform.files["/icons/old.ico"] = std::vector<std::uint8_t>(766, 0);
  Click(OverCell(3, 3));
  Click(Centre(R::ToolbarButton, kCmdNew));
  ASSERT_NE(door.Asking(), nullptr);
  EXPECT_EQ(AskedText(door.Asking()), "現在の編集を保存しますか?");
  EXPECT_EQ(std::get<MessageRequest>(*door.Asking()).buttons, MessageButtons::YesNoCancel);

  // The window is as under a modal box: no press, key or drop gets through.
  Click(OverCell(9, 9));
  door.KeyPressed(kKeyA, kCtrlFlag);
  EXPECT_EQ(Pixel(9, 9), kWhite);
  EXPECT_FALSE(ed.selection.marquee.shown);

  door.Answered({MessageAnswer::Yes, std::nullopt});
  ASSERT_NE(door.Asking(), nullptr);
  const auto& dialog = std::get<FileQuestion>(*door.Asking());
  EXPECT_EQ(dialog.purpose, FileQuestion::Purpose::Save);
  EXPECT_EQ(dialog.request.proposedName, "/home/u1/Desktop/無題");

  door.Answered({MessageAnswer::Ok, FakePlatform::Choice("/icons/old.ico")});
  EXPECT_EQ(AskedText(door.Asking()), "/icons/old.ico は既に存在します。\r\n上書きしますか?");
  EXPECT_EQ(Pixel(3, 3), kBlack);  // nothing is cleared before the save is done

  door.Answered({MessageAnswer::Yes, std::nullopt});
  EXPECT_EQ(door.Asking(), nullptr);
  EXPECT_EQ(platform.files["/icons/old.ico"].size(), 766u);
  EXPECT_NE(platform.files["/icons/old.ico"], std::vector<std::uint8_t>(766, 0));
  EXPECT_EQ(Pixel(3, 3), kWhite);  // then New clears the picture
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.saveDialogRequests.empty());

  // Cancel ends New with the picture as it was.
  Click(OverCell(4, 4));
  door.KeyPressed(kKeyN, kCtrlFlag);
  door.Answered({MessageAnswer::Cancel, std::nullopt});
  EXPECT_EQ(door.Asking(), nullptr);
  EXPECT_EQ(Pixel(4, 4), kBlack);
}

// What a command only tells (a paste refused) comes before anything it
// asks next, each once, in order; telling does not hold the command up.
TEST_F(FrontDoorTest, MessagesAreToldInOrderAndDoNotWait) {
  platform.clipboardUnreadable = "壊れています";
  door.KeyPressed(kKeyV, 0);
  door.KeyPressed(kKeyV, 0);  // told, not asked: the window is busy until it is seen
  ASSERT_NE(door.Asking(), nullptr);
  EXPECT_NE(AskedText(door.Asking()).find("壊れています"), std::string::npos) << AskedText(door.Asking());
  door.Answered({});
  EXPECT_EQ(door.Asking(), nullptr);
  door.KeyPressed(kKeyV, 0);
  door.Answered({});
  EXPECT_EQ(door.Asking(), nullptr);
  EXPECT_TRUE(platform.messages.empty());
}

// A question or a message that comes while a press is held on the view
// has the pointer, as a modal box would: the press ends at the first event
// that comes meanwhile (its release), and once answered a move with no
// button held draws nothing.
TEST_F(FrontDoorTest, BeingToldOrAskedEndsAHeldPress) {
  platform.clipboardUnreadable = "壊れています";
  const struct {
    const char* name;
    int key, shift;
  } cases[] = {{"Ctrl+N asks", kKeyN, kCtrlFlag}, {"V tells", kKeyV, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    door.PointerPressed(OverCell(2, 2), kLeftButton, 0);
    ASSERT_TRUE(door.HoldsPointer());
    door.KeyPressed(c.key, c.shift);
    ASSERT_NE(door.Asking(), nullptr);
    door.PointerReleased(OverCell(2, 2), kLeftButton, 0, 0);
    EXPECT_FALSE(door.HoldsPointer());
    EXPECT_EQ(ed.gesture.hold, PointerHold::None);
    door.Answered({MessageAnswer::Cancel, std::nullopt});
    EXPECT_EQ(door.Asking(), nullptr);
    door.PointerMoved(OverCell(7, 7), 0, 0);
    EXPECT_EQ(Pixel(7, 7), kWhite);
    EXPECT_EQ(Pixel(2, 2), kBlack);  // the press itself drew
  }
}

// --- moves without a press: the hover highlight ---

struct Hover {
  const char* name;
  WindowPoint at;
  bool shown;
  const ControlSpec* over;  // where it then stands
};

class HoverOver : public FrontDoorTest, public ::testing::WithParamInterface<Hover> {};

TEST_P(HoverOver, TheHighlightFollowsTheButtons) {
  door.PointerMoved(Centre(R::ToolButton, 0), 0, 0);  // first over tool 0
  door.PointerMoved(GetParam().at, 0, 0);
  const LiveControl h = LiveControlOf(ed, platform, ControlOf(R::HoverHighlight));
  EXPECT_EQ(h.shown, GetParam().shown);
  if (GetParam().shown) {
    EXPECT_EQ(h.spec.left, GetParam().over->left);
    EXPECT_EQ(h.spec.top, GetParam().over->top);
    EXPECT_EQ(h.spec.width, GetParam().over->width);
  }
}

const Hover kHovers[] = {
    {"toolbar_save", Centre(R::ToolbarButton, kCmdSave), true, &ControlOf(R::ToolbarButton, kCmdSave)},
    {"tool_5", Centre(R::ToolButton, 5), true, &ControlOf(R::ToolButton, 5)},
    {"light_band", In(R::LightBand, 0, 200, 76), false, nullptr},
    {"version_band", In(R::VersionBand, 0, 600, 5), false, nullptr},
    {"bare_window", Bare(), false, nullptr},
    // Controls without a move of their own leave it over tool 0.
    {"swatch", Centre(R::Swatch, 0), true, &ControlOf(R::ToolButton, 0)},
    {"preview", Centre(R::Preview), true, &ControlOf(R::ToolButton, 0)},
    {"view", Centre(R::View), true, &ControlOf(R::ToolButton, 0)},
    // Outside the window nothing arrives without a press.
    {"left_of_the_window", {-3, 100}, true, &ControlOf(R::ToolButton, 0)},
    {"below_the_window", {300, kClientHeight + 2}, true, &ControlOf(R::ToolButton, 0)},
};

INSTANTIATE_TEST_SUITE_P(Places, HoverOver, ::testing::ValuesIn(kHovers),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a press on the view keeps the pointer ---

TEST_F(FrontDoorTest, TheViewFollowsItsPressOutsideTheWindow) {
  ChooseTool(kLine);
  door.PointerPressed(OverCell(2, 2), kLeftButton, 0);
  door.PointerMoved({-40, 900}, kLeftButton, 0);  // far outside: still the view's
  door.PointerMoved(Bare(), kLeftButton, 0);      // over the bare window: no hover there
  door.PointerMoved(OverCell(6, 2), kLeftButton, 0);
  EXPECT_TRUE(door.HoldsPointer());
  door.PointerReleased(OverCell(6, 2), kLeftButton, 0, 0);
  EXPECT_FALSE(door.HoldsPointer());
  EXPECT_EQ(Cells(2, 2, 5, 1), Art({"#####"}));
}

// Another window takes the pointer mid-drag: the drag ends as a release
// would, and the next press starts afresh.
TEST_F(FrontDoorTest, ALostPointerEndsTheDrag) {
  ChooseTool(kMarquee);
  door.PointerPressed(OverCell(1, 1), kLeftButton, 0);
  door.PointerMoved(OverCell(4, 4), kLeftButton, 0);
  door.PointerLost(0);
  EXPECT_FALSE(door.HoldsPointer());
  EXPECT_EQ(ed.gesture.hold, PointerHold::None);
  door.PointerLost(0);  // nothing more to end
  Click(Centre(R::ToolButton, kPencil));
  EXPECT_EQ(ed.settings.tool, kPencil);
}

// --- display scales ---

// On a scaled display each cell is a block of whole display pixels from
// the view's drawing area's corner; a point lands on the cell drawn under it.
TEST_F(FrontDoorTest, DisplayPointsLandOnTheCellDrawnUnderThem) {
  int row = 0;  // a row of its own for each click
  for (const int dpi : {96, 120, 144, 168, 192}) {
    DisplayScale scale{dpi};
    door.UseDisplayScale(scale);
    const int pitch = scale.CellPitch();
    const ControlSpec& view = ControlOf(R::View);
    const int cornerX = scale.ToDisplay(view.left + kViewBorder), cornerY = scale.ToDisplay(view.top + kViewBorder);
    for (const int cell : {0, 7, 31}) {
      // The cell's first and last display pixel, the grid line's included.
      for (const int x : {cornerX + cell * pitch, cornerX + cell * pitch + pitch - 1}) {
        Click({static_cast<float>(x), static_cast<float>(cornerY + row * pitch + pitch / 2)});
        Art expected{std::string(kImageSize, '.')};
        expected[0][static_cast<size_t>(cell)] = '#';
        EXPECT_EQ(Cells(0, row, kImageSize, 1), expected) << dpi << " dpi, cell " << cell << ", x " << x;
        ++row;
      }
    }
  }
}

// At every scale a monitor can have, odd ones included (102 and 130 dots
// an inch once rounded the cells up past the frame), the 32 cells lie
// inside the view's scaled frame, and a click on the first or last display
// pixel of a corner cell, on either axis, draws that cell and no other.
TEST_F(FrontDoorTest, EveryScaleKeepsTheCellsInsideTheFrameAndUnderThePointer) {
  const ControlSpec& view = ControlOf(R::View);
  for (int dpi = kLeastDpi; dpi <= kMostDpi; ++dpi) {
    const DisplayScale scale = DisplayScale::ForDpi(dpi);
    door.UseDisplayScale(scale);
    const DisplayScale::Area area = scale.ViewDrawingArea();
    const int pitch = scale.CellPitch();
    ASSERT_LE(area.left + area.side, scale.ToDisplay(view.left + view.width - kViewBorder)) << dpi;
    ASSERT_LE(area.top + area.side, scale.ToDisplay(view.top + view.height - kViewBorder)) << dpi;
    for (const int column : {0, 31}) {
      for (const int row : {0, 31}) {
        for (const int dx : {0, pitch - 1}) {
          for (const int dy : {0, pitch - 1}) {
            ed.document.image.Clear();
            Click(
                {static_cast<float>(area.left + column * pitch + dx), static_cast<float>(area.top + row * pitch + dy)});
            Art expected(kImageSize, std::string(kImageSize, '.'));
            expected[static_cast<size_t>(row)][static_cast<size_t>(column)] = '#';
            ASSERT_EQ(Image(), expected) << dpi << " dpi, cell " << column << "," << row << " +" << dx << "," << dy;
          }
        }
      }
    }
  }
  // A scale no monitor has is kept to one a monitor can have.
  EXPECT_EQ(DisplayScale::ForDpi(2000).dpi, kMostDpi);
  EXPECT_EQ(DisplayScale::ForDpi(0).dpi, kLeastDpi);
}

// --- files ---

TEST_F(FrontDoorTest, FilesAreOpenedOnlyWhereTheWindowTakesThem) {
  platform.files["/p/a.png"] = PictureBytesFor("/p/a.png", 32, 32);
  platform.pictures["/p/a.png"] = Picture(32, 32, kBlack);
  EXPECT_FALSE(door.TakesFilesAt({-1, 10}));
  EXPECT_FALSE(door.TakesFilesAt({kClientWidth, 10}));
  door.FilesDropped(Centre(R::ToolbarButton, kCmdSave), {"/p/a.png"});
  EXPECT_EQ(Pixel(0, 0), kWhite);
  door.FilesDropped(Centre(R::View), {"/p/a.png"});
  EXPECT_EQ(Pixel(0, 0), kBlack);
}

}  // namespace
}  // namespace dotora::test
