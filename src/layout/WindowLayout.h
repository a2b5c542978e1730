#pragma once
// The window as data: every control with its kind, place, size, colours,
// text, the events it handles, in stacking order. Each shell builds its
// window from this table; tests and end-to-end scripts take positions from
// it, so no position is written anywhere else.
#include <array>
#include <span>

#include "pixels/Colour.h"

namespace dotora {

constexpr int kClientWidth = 798;
constexpr int kClientHeight = 573;
constexpr ColourWord kWindowBackground = 0x00C0FFC0;

// The toolbar buttons, by the index the dispatcher knows them by.
enum ToolbarCommand {
  kCmdHidden = 0,
  kCmdManual = 1,
  kCmdHomePage = 2,
  kCmdUndo = 3,
  kCmdCut = 4,
  kCmdCopy = 5,
  kCmdPaste = 6,
  kCmdSave = 9,
  kCmdOpen = 10,
  kCmdNew = 11,
  kCmdRotate = 12,
  kCmdMirrorLeftRight = 13,
  kCmdMirrorTopBottom = 14,
};
constexpr int kToolbarCommandCount = 15;  // numbers 0 ... 14 (7 and 8 are unused)

// What a control is for; `index` in the table tells apart controls of one role.
enum class ControlRole {
  Preview,         // the working image at actual size
  View,            // the magnified view (with its 1-pixel border)
  DesktopSquare,   // desktop-coloured square behind the preview
  HoverHighlight,  // the mask over the button under the pointer
  ToolbarButton,   // index: a ToolbarCommand
  Banner,          // the companion banner
  Caption,         // a fixed text; index 0 実サイズ, 1 右：, 2 左：, 3 選択色, 4 背景色
  LeftWell,
  RightWell,
  Readout,           // index 0: column, 1: row
  ToolFrame,         // the frame around the chosen tool button
  ShadowBand,        // the teal band behind the view
  ToolButton,        // index: the tool number
  Swatch,            // index: the palette index
  BackgroundSwatch,  // the desktop colour as a drawing colour
  VersionBand,
  LightBand,  // the band behind tools, wells and palette
};

// How a control is drawn.
enum class ControlKind {
  Surface,    // shows a picture surface of the core
  Text,       // a label: text, or only its background colour
  ColourBox,  // one colour with a sunken 2-pixel border
  PictureButton,
  Frame,  // a rectangle outline that lets the pointer through
  Mask,   // ANDs its colour with what lies under it, lets the pointer through
};

enum class TextAlign { Left, Centre, Right };

// The events a control handles; a control without a handler for an event
// swallows it (shapes let the pointer through instead).
enum ControlEvents : unsigned {
  kNoEvents = 0,
  kHandlesPress = 1,  // pointer press (and, for buttons, the click)
  kHandlesHover = 2,  // pointer move without a press
  kTakesFiles = 4,    // a file drop opens the first file
};

// The faces every text of the window is set in, the first the system has
// (UTF-8): the Japanese Gothic of Windows, then the IPA faces of Linux.
constexpr std::array<const char*, 4> kWindowFontFaces = {"ＭＳ Ｐゴシック", "MS UI Gothic", "IPAPGothic", "IPAGothic"};
// The window's text size, in points.
constexpr int kWindowFontPoints = 9;

constexpr ColourWord kNoColour = 0xFFFFFFFFu;  // no background: what lies under shows through

// One control of the window. Rows of the table name only what differs
// from these defaults.
struct ControlSpec {
  ControlRole role;
  int index = 0;
  ControlKind kind;
  int left = 0, top = 0, width = 0, height = 0;
  ColourWord background = kNoColour;  // kNoColour for none
  ColourWord foreground = kBlack;     // text or outline colour
  const char* text = "";              // UTF-8: the label's text or the button's tooltip
  TextAlign align = TextAlign::Left;
  bool sizedToText = false;  // the label takes the width of its text
  bool shownAtStart = true;
  unsigned events = kNoEvents;  // ControlEvents
  int fontPoints = 0;           // 0: the window's font
  bool bold = false;
  int outlineWidth = 0;  // frames: the outline's width
};

// One filled rectangle of a control's decoration, relative to the control.
struct EdgeRect {
  int left, top, width, height;
  ColourWord colour;
};
// The sunken 2-pixel border of a colour box of width x height, in painting
// order: each ring's top and left edges, then its bottom and right edges
// over them. Every shell paints colour boxes from this.
std::array<EdgeRect, 8> SunkenBorder(int width, int height);
// The outline of a frame: its four sides, `thickness` pixels wide.
std::array<EdgeRect, 4> FrameOutline(int width, int height, int thickness, ColourWord colour);

// Every control of the window, from the top of the stacking order down: an
// earlier control lies over a later one where both cover the same pixels.
std::span<const ControlSpec> WindowLayout();

// The control of a role and index; the table holds each exactly once.
const ControlSpec& ControlOf(ControlRole role, int index = 0);
// The same, or none where the table holds no such control (the hidden
// command has no button).
const ControlSpec* FindControl(ControlRole role, int index = 0);
// The tooltip a control shows while the pointer stays over it: a picture
// button's text (the toolbar's buttons have one, the tools' none); empty
// for every other control.
const char* TooltipOf(const ControlSpec& control);
// The role's name in capitals and underscores ("TOOLBAR_BUTTON"), for
// scripts and test names.
const char* RoleName(ControlRole role);

}  // namespace dotora
