#pragma once
// The editor state record: the window's variables, the picture surfaces it
// owns for its whole life and the state of the controls the window shows.
// Every operation and event handler of the editor works on one of these.
// The magnified view is not among them: it is drawn from the working image
// and the overlays each time it is shown.
#include <array>
#include <cstdint>
#include <string>

#include "image/ViewRules.h"
#include "image/pixels/Colour.h"
#include "platform/Platform.h"
#include "image/pixels/ShapeRaster.h"
#include "image/pixels/Surface.h"

namespace dotora {

constexpr int kSwatchCount = 16;

extern const char* const kCaptionSuffix;  // " - ♪ドトラ[qumi soft♪アプリ]"

// A rectangle overlay in window pixels.
struct OverlayRect {
  bool visible = false;
  int left = 0, top = 0, width = 0, height = 0;
};

// A block of cells: its top-left cell (which may lie outside the picture)
// and how many columns and rows it spans.
struct CellBlock {
  int column = 0, row = 0;
  int columns = 0, rows = 0;
  bool operator==(const CellBlock&) const = default;
};

// The outline over the view: the cells a selection or a shape drag covers,
// the shape it outlines there and, for a shape, how it will be filled.
struct Marquee {
  bool shown = false;
  CellBlock cells;
  int kind = kShapeRectangle;
  int fillStyle = kFillTransparent;
};

// The rubber band: a line from the middle of one cell to the middle of another.
struct RubberBand {
  bool shown = false;
  int fromColumn = 0, fromRow = 0, toColumn = 0, toRow = 0;
};

// Lifted or pasted cells floating over the view: the cell their first cell
// lies on (in whole cells, possibly outside the picture) and one colour per
// cell. The box drawn around them follows from these.
struct Floating {
  bool shown = false;
  int column = 0, row = 0;
  Picture cells;
};

// One colour-table entry of an icon file: blue, green, red, 0.
struct RgbQuad {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};

struct Editor {
  explicit Editor(Platform& platform);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Platform& platform;

  // --- variables of the window ---
  std::uint8_t tool = 0;
  bool dragging = false;
  int dragStartColumn = 0, dragStartRow = 0;  // the cell the drag began on
  // The cell under the pointer, as last seen over the view (the readout
  // shows dashes until the pointer first comes).
  std::int32_t pointerCellX = 0, pointerCellY = 0;
  bool pointerSeen = false;
  // Where the floating box was taken, from its outer corner, in view pixels.
  float grabOffsetX = 0, grabOffsetY = 0;
  bool draggingBox = false;  // the floating box follows the pointer
  bool viewHasPointer = false;  // a button pressed inside the view's drawing area is held
  std::string docTitle;
  std::string savePath;
  std::array<RgbQuad, kSwatchCount> iconPalette{};
  std::string commandLine;
  std::string dataFolder;
  bool closeHandled = false;  // the close request has run; the program is ending

  // --- picture surfaces ---
  Surface image;       // the working image and actual-size preview
  Surface undoSnapshot;     // undo snapshot
  Surface beforeFloatSnapshot;    // the image before a lift or paste

  // --- controls ---
  std::string versionText = "Ver";
  int versionBandWidth = 700;
  std::string bannerText = "*";  // the companion banner
  bool bannerVisible = false;
  ColourWord backgroundSwatchColour = kDesktopColourWord;
  ColourWord leftColour = kBlack;
  ColourWord rightColour = kWhite;
  std::string dialogFileName;  // the file dialog's current file name

  // --- overlays ---
  Marquee marquee;
  RubberBand rubberBand;
  Floating floating;
  OverlayRect hoverHighlight{false, 0, 0, 41, 33};
};

// The transparent key colour: the desktop colour as the system renders it
// now, asked afresh at each use (the desktop's colour may change).
ColourWord KeyColour(const Editor& ed);

// The caption for a document name.
std::string CaptionFor(const std::string& docTitle);
// The window's caption now: the program's name until a document is named.
std::string WindowCaption(const Editor& ed);
// What the readout shows for a column or row: dashes until the pointer
// has been over the view.
std::string ReadoutText(const Editor& ed, int index);

// Hides the hover highlight over the toolbar and tool buttons.
inline void HideHoverHighlight(Editor& ed) { ed.hoverHighlight.visible = false; }

}  // namespace dotora
