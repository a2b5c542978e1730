// What the controls show now and which one takes the pointer, from the
// editor's state: the shells paint and hit-test from this.
#include "layout/LiveControls.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Commands.h"
#include "window/ViewPointer.h"
#include "support/EditorFixture.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

// Tooltips, one rule for both windows: every toolbar button shows its
// text; the tool buttons, the labels with their texts and every other
// control show none.
TEST(Tooltips, OnlyTheToolbarButtonsHaveThem) {
  int shown = 0;
  for (const ControlSpec& c : WindowLayout()) {
    const std::string tip = TooltipOf(c);
    if (c.role == ControlRole::ToolbarButton) {
      EXPECT_EQ(tip, c.text) << c.index;
      EXPECT_FALSE(tip.empty()) << c.index;
      ++shown;
    } else {
      EXPECT_EQ(tip, "") << RoleName(c.role) << " " << c.index;
    }
  }
  EXPECT_GT(shown, 10);
}

TEST_F(EditorTest, LiveControlsFollowTheEditor) {
  SwatchPress(ed.settings, 12, kRightButton);
  ToolClick(ed, KeyColour(platform), kLine);
  const LiveControl right = LiveControlOf(ed, platform, ControlOf(ControlRole::RightWell));
  EXPECT_EQ(right.colour, MakeColour(255, 0, 0));
  const LiveControl frame = LiveControlOf(ed, platform, ControlOf(ControlRole::ToolFrame));
  EXPECT_EQ(
      std::make_pair(frame.spec.left, frame.spec.top),
      std::make_pair(ControlOf(ControlRole::ToolButton, kLine).left, ControlOf(ControlRole::ToolButton, kLine).top));
  const LiveControl band = LiveControlOf(ed, platform, ControlOf(ControlRole::VersionBand));
  EXPECT_EQ(band.spec.width, kClientWidth);  // widened at start-up
  EXPECT_EQ(band.text, ed.settings.versionText);
  EXPECT_FALSE(LiveControlOf(ed, platform, ControlOf(ControlRole::Banner)).shown);
}

// Hit-testing needs the readout's width at every move; the desktop is
// asked for a text's width once, when the text is first shown.
TEST_F(EditorTest, ATextsWidthIsAskedOnce) {
  for (int pass = 0; pass < 3; ++pass)
    for (int cell = 0; cell < kImageSize; ++cell) {
      pointer.Move(0, cell * kCellPitch + 2, cell * kCellPitch + 2);
      ControlUnderPointer(ed, platform, 0, 0);
    }
  const int firstPasses = platform.textWidthsAsked;
  EXPECT_LE(firstPasses, kImageSize + 8);  // the readout's 32 numbers, and the few other texts
  for (int cell = 0; cell < kImageSize; ++cell) {
    pointer.Move(0, cell * kCellPitch + 2, 2);
    ControlUnderPointer(ed, platform, 0, 0);
  }
  EXPECT_EQ(platform.textWidthsAsked, firstPasses);
}

// The readout takes the width of its text, so a press on the second digit
// of "21" lands on the readout, not on the bare window behind it.
TEST_F(EditorTest, ReadoutHitAreaIsItsText) {
  const ControlSpec& column = ControlOf(ControlRole::Readout, 0);
  EXPECT_EQ(LiveControlOf(ed, platform, column).spec.width, 6);  // "-"
  EXPECT_EQ(ControlUnderPointer(ed, platform, column.left + 8, column.top + 4), nullptr);
  pointer.Move(0, 21 * kCellPitch + 2, 3 * kCellPitch + 2);
  ASSERT_EQ(LiveControlOf(ed, platform, column).text, "21");
  EXPECT_EQ(LiveControlOf(ed, platform, column).spec.width, 12);
  EXPECT_EQ(ControlUnderPointer(ed, platform, column.left + 8, column.top + 4), &column);
  EXPECT_EQ(ControlUnderPointer(ed, platform, column.left + 13, column.top + 4), nullptr);
}

TEST_F(EditorTest, FilesAreTakenOverTheBareWindowAndTheViewOnly) {
  const ControlSpec& view = ControlOf(ControlRole::View);
  const ControlSpec& shadow = ControlOf(ControlRole::ShadowBand);
  const ControlSpec& save = ControlOf(ControlRole::ToolbarButton, kCmdSave);
  const ControlSpec& preview = ControlOf(ControlRole::Preview);
  EXPECT_TRUE(TakesFilesAt(ed, platform, kClientWidth - 5, kClientHeight - 5));
  EXPECT_TRUE(TakesFilesAt(ed, platform, view.left + 10, view.top + 10));
  EXPECT_TRUE(TakesFilesAt(ed, platform, shadow.left + shadow.width - 2, shadow.top + shadow.height - 2));
  EXPECT_FALSE(TakesFilesAt(ed, platform, save.left + 5, save.top + 5));
  EXPECT_FALSE(TakesFilesAt(ed, platform, preview.left + 5, preview.top + 5));
  EXPECT_FALSE(TakesFilesAt(ed, platform, 10, 5));  // the version band
}

struct PointerCase {
  const char* name;
  int x, y;
  bool none;
  ControlRole role;
  int index;
};

class UnderPointer : public EditorTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(UnderPointer, TopmostControlThatTakesThePointer) {
  const PointerCase& c = GetParam();
  PointerOverControl(ed, ControlRole::ToolButton, 0);  // the highlight over tool 0
  const ControlSpec* under = ControlUnderPointer(ed, platform, c.x, c.y);
  if (c.none) {
    EXPECT_EQ(under, nullptr);
    return;
  }
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(std::make_pair(under->role, under->index), std::make_pair(c.role, c.index));
}

const ControlSpec& Tool0 = ControlOf(ControlRole::ToolButton, 0);
const ControlSpec& View = ControlOf(ControlRole::View);

const PointerCase kPointerCases[] = {
    // The frame and the highlight over tool 0 let the pointer through.
    {"tool_under_its_frame_and_the_highlight", Tool0.left + 1, Tool0.top + 1, false, ControlRole::ToolButton, 0},
    // The banner is hidden outside companion mode: the version band is there.
    {"version_band_under_the_hidden_banner", 10, 5, false, ControlRole::VersionBand, 0},
    {"version_band_where_it_was_widened", kClientWidth - 2, 5, false, ControlRole::VersionBand, 0},
    {"view_over_its_shadow", View.left + View.width - 2, View.top + View.height - 2, false, ControlRole::View, 0},
    {"swatch_over_its_neighbour_on_the_shared_column", ControlOf(ControlRole::Swatch, 1).left,
     ControlOf(ControlRole::Swatch, 1).top + 5, false, ControlRole::Swatch, 0},
    {"bare_window", kClientWidth - 5, kClientHeight - 5, true, ControlRole::View, 0},
};

INSTANTIATE_TEST_SUITE_P(Points, UnderPointer, ::testing::ValuesIn(kPointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dotora::test
