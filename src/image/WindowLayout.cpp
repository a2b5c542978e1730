/*
 * Describes the window as one constant table of controls and answers questions from it: which
 * control lies at a point, where the bare background is, and which entry has a given role and
 * index. The small constexpr builders fill in what controls of one sort share, so that the table
 * states only the differences. The table's order matters, because a point belongs to the first
 * entry that contains it. The last two functions work apart from the table and give the strips
 * that make up a border or a frame.
 */
#include "image/WindowLayout.h"

#include <array>
#include <cstdlib>

namespace dotora {

namespace {
using R = ControlRole;
using K = ControlKind;
constexpr ColourWord kTeal = 0x00808000;
constexpr ColourWord kDarkGrey = 0x00404040;
constexpr ColourWord kLightGreen = 0x0080FF80;
constexpr ColourWord kHighlightMask = 0x0080FFFF;
constexpr unsigned kPress = kHandlesPress, kHover = kHandlesHover, kFiles = kTakesFiles;

constexpr ControlSpec Plain(R role, int index, K kind, int left, int top, int width, int height, ColourWord background,
                            ColourWord foreground, unsigned events) {
  // The fields are filled by position, so this list and the others like it must follow the order
  // of ControlSpec's members. A plain control has no text, is shown at the start and differs from
  // its neighbours only in the arguments.
  return {role, index,           kind,  left, top,    width, height, background, foreground,
          "",   TextAlign::Left, false, true, events, 0,     false,  0};
}

constexpr ControlSpec Caption(int index, int left, int top, int width, const char* text, TextAlign align,
                              bool sizedToText) {
  return {R::Caption, index, K::Text,     left, top,       width, 12,    kNoColour, kBlack,
          text,       align, sizedToText, true, kNoEvents, 0,     false, 0};
}

// The index is the command itself, so ControlOf finds a button by its command. Buttons are 48
// wide, so lefts that are 48 apart make them touch without overlapping.
constexpr ControlSpec ToolbarButton(int command, int left, const char* tooltip) {
  return {R::ToolbarButton,
          command,
          K::PictureButton,
          left,
          16,
          48,
          48,
          kNoColour,
          kBlack,
          tooltip,
          TextAlign::Left,
          false,
          true,
          kPress | kHover,
          0,
          false,
          0};
}

// Tool buttons stand in two rows of four, each pair sharing a column, the
// even tool above.
constexpr ControlSpec ToolButton(int tool) {
  // Tool 5 is in column 5 / 2 = 2 and row 5 % 2 = 1, so it stands at (88, 112).
  return Plain(R::ToolButton, tool, K::PictureButton, 8 + 40 * (tool / 2), 72 + 40 * (tool % 2), 32, 32, kNoColour,
               kBlack, kPress | kHover);
}

// Swatches stand in two rows of eight; neighbours share one pixel column or row.
constexpr ControlSpec Swatch(int index) {
  // Swatch 10 is in column 10 % 8 = 2 and row 10 / 8 = 1, so it stands at (360, 112).
  return Plain(R::Swatch, index, K::ColourBox, 312 + 24 * (index % 8), 88 + 24 * (index / 8), 25, 25, kWhite, kBlack,
               kPress);
}

// Front to back: a control must come before whatever it lies on. Point (20, 30) is in both the
// first toolbar button and the version band, and the button gets it because it is listed earlier.
// The wide bands therefore come last, and the shadow band comes after the view that partly covers
// it.
constexpr auto kLayout = std::to_array<ControlSpec>({
    Plain(R::Preview, 0, K::Surface, 584, 208, 32, 32, kWhite, kBlack, kNoEvents),
    Plain(R::View, 0, K::Surface, 264, 232, 258, 258, kWhite, kBlack, kPress | kHover | kFiles),
    Plain(R::DesktopSquare, 0, K::ColourBox, 560, 184, 81, 81, kDesktopColourWord, kBlack, kNoEvents),
    {R::HoverHighlight, 0, K::Mask, 0, 0, 41, 33, kHighlightMask, kHighlightMask, "", TextAlign::Left, false, false,
     kNoEvents, 0, false, 0},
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
    {R::Banner, 0, K::Text, 0, 0, 703, 12, kNoColour, kTeal, "*", TextAlign::Centre, false, false, kNoEvents, 9, true,
     0},
    Caption(0, 561, 168, 78, "実サイズ", TextAlign::Centre, false),
    Caption(1, 224, 120, 18, "右：", TextAlign::Left, true),
    Caption(2, 224, 96, 18, "左：", TextAlign::Left, true),
    Caption(3, 252, 72, 36, "選択色", TextAlign::Left, true),
    Caption(4, 504, 72, 44, "背景色", TextAlign::Left, true),
    Plain(R::LeftWell, 0, K::ColourBox, 248, 88, 49, 25, kBlack, kBlack, kNoEvents),
    Plain(R::RightWell, 0, K::ColourBox, 248, 112, 49, 25, kWhite, kBlack, kNoEvents),
    {R::Readout, 1, K::Text, 248, 168, 6, 12, kNoColour, kBlack, "-", TextAlign::Left, true, true, kNoEvents, 0, false,
     0},
    {R::Readout, 0, K::Text, 224, 168, 6, 12, kNoColour, kBlack, "-", TextAlign::Left, true, true, kNoEvents, 0, false,
     0},
    {R::ToolFrame, 0, K::Frame, 8, 72, 32, 32, kNoColour, kTeal, "", TextAlign::Left, false, true, kNoEvents, 0, false,
     5},
    Plain(R::ShadowBand, 0, K::Text, 272, 240, 258, 258, kTeal, kBlack, kFiles),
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
    Plain(R::BackgroundSwatch, 0, K::ColourBox, 504, 88, 49, 49, kDesktopColourWord, kBlack, kPress),
    {R::VersionBand, 0, K::Text, 0, 0, 700, 64, kDarkGrey, kWindowBackground, "Ver", TextAlign::Right, false, true,
     kHover, 0, false, 0},
    Plain(R::LightBand, 0, K::Text, 0, 64, 801, 89, kLightGreen, kBlack, kHover),
});
}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const ControlSpec> WindowLayout() { return kLayout; }

// Null means bare background. The right and bottom edges are left out: a button 48 wide at 0
// covers x from 0 to 47, and 48 belongs to the next one.
const ControlSpec* ControlAt(int x, int y) {
  for (const ControlSpec& c : kLayout) {
    // Judged by the starting state, not by what is shown now: the hover highlight and the banner
    // are not found here even while they are visible.
    if (!c.shownAtStart) continue;
    if (x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height) return &c;
  }
  return nullptr;
}

// Gives -1 for both when no tried point is free. Points are tried 10 pixels apart, so a narrower
// gap between controls can be missed.
void BackgroundPoint(int* x, int* y) {
  // Searched from near the bottom-right corner inwards, away from every control.
  for (int py = kClientHeight - 40; py > 0; py -= 10) {
    for (int px = kClientWidth - 40; px > 0; px -= 10) {
      if (ControlAt(px, py) == nullptr) {
        *x = px;
        *y = py;
        return;
      }
    }
  }
  *x = *y = -1;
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
  // Reached only by a value that is none of the roles above.
  return "UNKNOWN";
}

// Unlike ControlAt, this finds controls hidden at the start as well. What the index means depends
// on the role: a command, a tool, a swatch, or simply a number that tells captions apart.
const ControlSpec& ControlOf(ControlRole role, int index) {
  for (const ControlSpec& c : kLayout)
    if (c.role == role && c.index == index) return c;
  std::abort();  // every role and index the program asks for is in the table
}

// Two rings of one-pixel strips, the outer four first, each dark at the top and left and light at
// the bottom and right. Strips of a ring overlap at the corners; painted in list order, the light
// ones take the top right and bottom left. Both sides need at least 2 pixels, or the inner strips
// get negative lengths.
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

// The frame grows inwards from the w x h edge: with 32 x 32 and b = 5, the far strips start at 27
// and a 22 x 22 middle stays open. The corners are covered twice, in the same colour.
std::array<EdgeRect, 4> FrameOutline(int w, int h, int b, ColourWord colour) {
  return {{{0, 0, w, b, colour}, {0, h - b, w, b, colour}, {0, 0, b, h, colour}, {w - b, 0, b, h, colour}}};
}

}  // namespace dotora
