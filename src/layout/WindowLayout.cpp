/*
 * Holds the window's controls in one constant table, built at compile time with small helpers for
 * the rows that repeat. Lookups scan that table and hand out pointers, references or a span into
 * it, which stay valid for the whole run, so other state may keep them. The order of the rows
 * carries meaning, since it is the stacking order that hit testing relies on. The two border
 * functions are separate from the table: they turn a control's size into filled rectangles for
 * painting.
 */
#include "layout/WindowLayout.h"

#include <array>
#include <cstdlib>

namespace dotora {

namespace {
using R = ControlRole;
using K = ControlKind;
constexpr ColourWord kTeal = 0x00808000;
constexpr ColourWord kDarkGrey = 0x00404040;
constexpr ColourWord kLightGreen = 0x0080FF80;
// ANDed with what lies under it, this leaves the two low bytes alone and keeps only the top bit of
// the third: the window background 0x00C0FFC0 becomes 0x0080FFC0.
constexpr ColourWord kHighlightMask = 0x0080FFFF;
constexpr unsigned kPress = kHandlesPress, kHover = kHandlesHover, kFiles = kTakesFiles;

// Where sizedToText is set, the width given here is only the table's value: LiveControlOf replaces
// it with the measured width of the text.
constexpr ControlSpec Caption(int index, int left, int top, int width, const char* text, TextAlign align,
                              bool sizedToText) {
  return {.role = R::Caption,
          .index = index,
          .kind = K::Text,
          .left = left,
          .top = top,
          .width = width,
          .height = 12,
          .text = text,
          .align = align,
          .sizedToText = sizedToText};
}

// Buttons are 48 wide, so lefts that are 48 apart make them touch without overlapping. Their
// bottom edge, 16 + 48 = 64, is where the light band begins.
constexpr ControlSpec ToolbarButton(int command, int left, const char* tooltip) {
  return {.role = R::ToolbarButton,
          .index = command,
          .kind = K::PictureButton,
          .left = left,
          .top = 16,
          .width = 48,
          .height = 48,
          .text = tooltip,
          .events = kPress | kHover};
}

// Tool buttons stand in two rows of four, each pair sharing a column, the
// even tool above.
constexpr ControlSpec ToolButton(int tool) {
  // Tool 5 gets column 5 / 2 = 2 and row 5 % 2 = 1, so left 88 and top 112. The step of 40 leaves
  // 8 pixels between buttons.
  return {.role = R::ToolButton,
          .index = tool,
          .kind = K::PictureButton,
          .left = 8 + 40 * (tool / 2),
          .top = 72 + 40 * (tool % 2),
          .width = 32,
          .height = 32,
          .events = kPress | kHover};
}

// Swatches stand in two rows of eight; neighbours share one pixel column or row.
constexpr ControlSpec Swatch(int index) {
  // Index 10 gets column 2 and row 1, so left 360 and top 112. The size of 25 against a step of 24
  // makes the shared pixel line.
  return {.role = R::Swatch,
          .index = index,
          .kind = K::ColourBox,
          .left = 312 + 24 * (index % 8),
          .top = 88 + 24 * (index / 8),
          .width = 25,
          .height = 25,
          .background = kWhite,
          .events = kPress};
}

// A row's position decides what covers it: the hover mask and the tool frame come before the
// buttons they lie over, the view before its shadow band, and the two wide bands last, under
// everything else. Moving a row can therefore change both the drawing and which control gets the
// pointer. Fields in a row must follow the order of ControlSpec's members, as designated
// initializers require. The array takes its length from the rows, so adding one needs no count
// changed.
constexpr auto kLayout = std::to_array<ControlSpec>({
    {.role = R::Preview, .kind = K::Surface, .left = 584, .top = 208, .width = 32, .height = 32, .background = kWhite},
    {.role = R::View,
     .kind = K::Surface,
     .left = 264,
     .top = 232,
     .width = 258,
     .height = 258,
     .background = kWhite,
     .events = kPress | kHover | kFiles},
    {.role = R::DesktopSquare,
     .kind = K::ColourBox,
     .left = 560,
     .top = 184,
     .width = 81,
     .height = 81,
     .background = kDesktopColourWord},
    {.role = R::HoverHighlight,
     .kind = K::Mask,
     .width = 41,
     .height = 33,
     .background = kHighlightMask,
     .foreground = kHighlightMask,
     .shownAtStart = false},
    ToolbarButton(kCmdNew, 0, "新規"),
    ToolbarButton(kCmdOpen, 48, "開く"),
    ToolbarButton(kCmdSave, 96, "保存"),
    ToolbarButton(kCmdUndo, 144, "元に戻す"),
    ToolbarButton(kCmdCut, 192, "切り取り"),
    ToolbarButton(kCmdCopy, 240, "コピー"),
    ToolbarButton(kCmdPaste, 288, "貼り付け"),
    ToolbarButton(kCmdRotate, 336, "回転"),
    ToolbarButton(kCmdMirrorLeftRight, 384, "左右反転"),
    ToolbarButton(kCmdMirrorTopBottom, 432, "上下反転"),
    ToolbarButton(kCmdHomePage, 696, "qumi soft♪ホームページへアクセスします"),
    ToolbarButton(kCmdManual, 744, "説明書"),
    {.role = R::Banner,
     .kind = K::Text,
     .width = 703,
     .height = 12,
     .foreground = kTeal,
     .text = "*",
     .align = TextAlign::Centre,
     .shownAtStart = false,
     .fontPoints = 9,
     .bold = true},
    Caption(0, 561, 168, 78, "実サイズ", TextAlign::Centre, false),
    Caption(1, 224, 120, 18, "右：", TextAlign::Left, true),
    Caption(2, 224, 96, 18, "左：", TextAlign::Left, true),
    Caption(3, 252, 72, 36, "選択色", TextAlign::Left, true),
    Caption(4, 504, 72, 44, "背景色", TextAlign::Left, true),
    {.role = R::LeftWell,
     .kind = K::ColourBox,
     .left = 248,
     .top = 88,
     .width = 49,
     .height = 25,
     .background = kBlack},
    {.role = R::RightWell,
     .kind = K::ColourBox,
     .left = 248,
     .top = 112,
     .width = 49,
     .height = 25,
     .background = kWhite},
    {.role = R::Readout,
     .index = 1,
     .kind = K::Text,
     .left = 248,
     .top = 168,
     .width = 6,
     .height = 12,
     .text = "-",
     .sizedToText = true},
    {.role = R::Readout,
     .kind = K::Text,
     .left = 224,
     .top = 168,
     .width = 6,
     .height = 12,
     .text = "-",
     .sizedToText = true},
    {.role = R::ToolFrame,
     .kind = K::Frame,
     .left = 8,
     .top = 72,
     .width = 32,
     .height = 32,
     .foreground = kTeal,
     .outlineWidth = 5},
    {.role = R::ShadowBand,
     .kind = K::Text,
     .left = 272,
     .top = 240,
     .width = 258,
     .height = 258,
     .background = kTeal,
     .events = kFiles},
    ToolButton(0),
    ToolButton(1),
    ToolButton(2),
    ToolButton(3),
    ToolButton(4),
    ToolButton(5),
    ToolButton(6),
    ToolButton(7),
    Swatch(0),
    Swatch(1),
    Swatch(2),
    Swatch(3),
    Swatch(4),
    Swatch(5),
    Swatch(6),
    Swatch(7),
    Swatch(8),
    Swatch(9),
    Swatch(10),
    Swatch(11),
    Swatch(12),
    Swatch(13),
    Swatch(14),
    Swatch(15),
    {.role = R::BackgroundSwatch,
     .kind = K::ColourBox,
     .left = 504,
     .top = 88,
     .width = 49,
     .height = 49,
     .background = kDesktopColourWord,
     .events = kPress},
    {.role = R::VersionBand,
     .kind = K::Text,
     .width = 700,
     .height = 64,
     .background = kDarkGrey,
     .foreground = kWindowBackground,
     .text = "Ver",
     .align = TextAlign::Right,
     .events = kHover},
    {.role = R::LightBand,
     .kind = K::Text,
     .top = 64,
     .width = 801,
     .height = 89,
     .background = kLightGreen,
     .events = kHover},
});
}  // namespace

std::span<const ControlSpec> WindowLayout() { return kLayout; }

// Labels keep their displayed text in the same field, so the kind decides whether it is a tooltip.
const char* TooltipOf(const ControlSpec& control) {
  return control.kind == ControlKind::PictureButton ? control.text : "";
}

const char* RoleName(ControlRole role) {
  switch (role) {
    case R::Preview:
      return "PREVIEW";
    case R::View:
      return "VIEW";
    case R::DesktopSquare:
      return "DESKTOP_SQUARE";
    case R::HoverHighlight:
      return "HOVER_HIGHLIGHT";
    case R::ToolbarButton:
      return "TOOLBAR_BUTTON";
    case R::Banner:
      return "BANNER";
    case R::Caption:
      return "CAPTION";
    case R::LeftWell:
      return "LEFT_WELL";
    case R::RightWell:
      return "RIGHT_WELL";
    case R::Readout:
      return "READOUT";
    case R::ToolFrame:
      return "TOOL_FRAME";
    case R::ShadowBand:
      return "SHADOW_BAND";
    case R::ToolButton:
      return "TOOL_BUTTON";
    case R::Swatch:
      return "SWATCH";
    case R::BackgroundSwatch:
      return "BACKGROUND_SWATCH";
    case R::VersionBand:
      return "VERSION_BAND";
    case R::LightBand:
      return "LIGHT_BAND";
  }
  // Reached only by a value that is none of the enumerators, since each of them returns above.
  return "UNKNOWN";
}

// Both role and index must match: toolbar index 0, the hidden command, has no row and gives null.
const ControlSpec* FindControl(ControlRole role, int index) {
  for (const ControlSpec& c : kLayout)
    if (c.role == role && c.index == index) return &c;
  return nullptr;
}

const ControlSpec& ControlOf(ControlRole role, int index) {
  const ControlSpec* control = FindControl(role, index);
  // Stops the program rather than binding a reference to null, so callers that may ask for an
  // absent control use FindControl.
  if (control == nullptr) std::abort();  // every role and index the program asks for is in the table
  return *control;
}

// For a 25 x 25 box the outer ring's light edges lie at x = 24 and y = 24, the inner ring's at 23,
// leaving 21 x 21 pixels from (2, 2) for the colour. The order matters at the corners: (24, 0) is
// painted in shadow first and ends up light. Width and height must exceed 2, or the inner edges
// have no length.
std::array<EdgeRect, 8> SunkenBorder(int w, int h) {
  constexpr ColourWord kOuterShadow = MakeColour(128, 128, 128), kOuterLight = kWhite;
  constexpr ColourWord kInnerShadow = MakeColour(64, 64, 64), kInnerLight = MakeColour(212, 208, 200);
  return {{
      {0, 0, w, 1, kOuterShadow},
      {0, 0, 1, h, kOuterShadow},
      {w - 1, 0, 1, h, kOuterLight},
      {0, h - 1, w, 1, kOuterLight},
      {1, 1, w - 2, 1, kInnerShadow},
      {1, 1, 1, h - 2, kInnerShadow},
      {w - 2, 1, 1, h - 2, kInnerLight},
      {1, h - 2, w - 2, 1, kInnerLight},
  }};
}

// The sides lie inside the control's box: at 32 x 32 with thickness 5 the right side starts at x =
// 27 and 22 x 22 pixels stay open. The sides overlap at the corners, harmlessly for an opaque
// fill, as they share one colour.
std::array<EdgeRect, 4> FrameOutline(int w, int h, int b, ColourWord colour) {
  return {{{0, 0, w, b, colour}, {0, h - b, w, b, colour}, {0, 0, b, h, colour}, {w - b, 0, b, h, colour}}};
}

}  // namespace dotora
