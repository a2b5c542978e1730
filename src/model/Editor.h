#pragma once
// The editor's state: the document (the picture, its undo and its name),
// the selection, the gesture in progress and the window's settings. Every
// operation and event handler of the editor works on one of these. What
// the controls show (the view, the caption, the readout, the tool frame)
// is not stored: it is drawn from this state each time it is shown.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "model/ViewRules.h"
#include "pixels/Colour.h"
#include "platform/Conversation.h"
#include "platform/Outcome.h"
#include "pixels/ShapeRaster.h"
#include "pixels/IndexedImage.h"

namespace dotora {

extern const char* const kProgramTitle;   // "♪ドトラ[qumi soft♪アプリ]", the caption's program name
extern const char* const kCaptionSuffix;  // " - " and the program's title

struct ControlSpec;

// One cell of the picture (or, for a pointer dragged past the view, a cell
// beyond it).
struct Cell {
  int column = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

// A block of cells: its top-left cell (which may lie outside the picture)
// and how many columns and rows it spans.
struct CellBlock {
  int column = 0, row = 0;
  int columns = 0, rows = 0;
  bool operator==(const CellBlock&) const = default;
};

// An outline over the view around a block of cells: the marquee around the
// selection, or the preview of a shape being dragged, with the shape it
// outlines there and, for a shape, how it will be filled.
struct Outline {
  bool shown = false;
  CellBlock cells;
  ShapeKind kind = ShapeKind::Rectangle;
  FillStyle fillStyle = FillStyle::Transparent;
};

// The rubber band: a line from the middle of one cell to the middle of another.
struct RubberBand {
  bool shown = false;
  int fromColumn = 0, fromRow = 0, toColumn = 0, toRow = 0;
};

// Lifted or pasted cells floating over the view: the cell their first cell
// lies on (in whole cells, possibly outside the picture) and what they
// hold: lifted cells keep their indices (the key stays the key); a pasted
// picture keeps its own colours until it is dropped, where they are
// reduced to the palette. The box drawn around them follows from these.
struct Floating {
  bool shown = false;
  int column = 0, row = 0;
  IndexedPicture cells;  // lifted cells; empty while a pasted picture floats
  Picture pasted;        // a pasted picture's colours; empty for lifted cells
  int Columns() const { return pasted.width > 0 ? pasted.width : cells.width; }
  int Rows() const { return pasted.width > 0 ? pasted.height : cells.height; }
};

// One colour-table entry of an icon file: blue, green, red, 0.
struct RgbQuad {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};

// The document: the 32 x 32 picture of palette indices (and the key) the
// user edits, the one level of undo, and its name.
struct Document {
  IndexedImage image{kImageSize, kImageSize, kWhiteIndex};         // the working image, shown at actual size in the preview
  IndexedImage undoSnapshot{kImageSize, kImageSize, kWhiteIndex};  // the image before the last change; none when spent
  std::string title;                                          // the document's name in the caption ("無題" when new)
  std::string dialogFileName;                                 // the file dialogs' proposed name
};

// The selection: the marquee over the view (a rectangle around the selected
// cells) and the cells floating over the picture.
struct Selection {
  Outline marquee;
  Floating floating;
  IndexedImage beforeFloat{kImageSize, kImageSize, kWhiteIndex};  // the image before the cells were lifted or pasted
};

// What a press on the view is doing while its button is held: the one
// state the view's pointer events are routed by.
enum class PointerHold {
  None,       // no button pressed on the view is held
  Pressed,    // held, and nothing follows it: the press dropped the floating box
              // or ended the selection, or its drag ended while another button
              // stays down
  Drawing,    // the chosen tool follows the pointer from the drag's start cell
  MovingBox,  // the floating box follows the pointer by whole cells
};

// The gesture in progress over the view.
struct Gesture {
  PointerHold hold = PointerHold::None;
  Cell dragStart;  // the cell the tool's drag began on
  // The cell under the pointer, as last seen over the view (the readout
  // shows dashes until the pointer first comes).
  Cell pointerCell;
  bool pointerSeen = false;
  RubberBand rubberBand;
  Outline shapePreview;  // the shape a rectangle or ellipse drag will draw
};

// A tool's drag or the box's move ends; a press still held stays held.
inline void EndFollowing(Gesture& gesture) {
  if (gesture.hold != PointerHold::None) gesture.hold = PointerHold::Pressed;
}
// A tool's drag ends (the box, if it moves, goes on moving).
inline void EndDrawing(Gesture& gesture) {
  if (gesture.hold == PointerHold::Drawing) gesture.hold = PointerHold::Pressed;
}

// The eight tools, numbered as their buttons are.
enum Tool : std::uint8_t {
  kPencil = 0,
  kMarquee = 1,
  kLine = 2,
  kFloodFill = 3,
  kRectangle = 4,
  kFilledRectangle = 5,
  kEllipse = 6,
  kFilledEllipse = 7,
};
constexpr int kToolCount = 8;

// The window's settings: the chosen tool and the colour wells' indices,
// the start-up's findings, the bands' texts and the hover highlight.
struct Settings {
  Tool tool = kPencil;
  PaletteIndex leftWell = kBlackIndex;
  PaletteIndex rightWell = kWhiteIndex;
  std::string commandLine;
  std::string dataFolder;
  bool closeHandled = false;  // the close request has run; the program is ending
  std::string versionText = "Ver";
  bool versionBandWidened = false;  // the version band spans the window once started
  std::string bannerText = "*";     // the companion banner
  bool bannerVisible = false;
  // The button the hover highlight lies over, shown or hidden there; none
  // before the pointer first came over one.
  const ControlSpec* highlightedButton = nullptr;
  bool highlightShown = false;
};

// The editor's state holds nothing of the world outside the process: an
// operation that needs a file, the clipboard, a system colour or the desktop
// is handed the part of the platform it needs.
struct Editor {
  Editor() = default;
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // What the user is being told or asked, and the operation waiting on it.
  Conversation conversation;
  Document document;
  Selection selection;
  Gesture gesture;
  Settings settings;
  // The label font's width of each text shown so far, asked of the desktop
  // once a text (when it is first shown), never on every pointer move.
  mutable std::unordered_map<std::string, int> textWidths;
};

// The transparent key colour: the desktop colour as the system renders it
// now, asked afresh at each use (the desktop's colour may change).
ColourWord KeyColour(const SystemColours& system);

// The caption for a document name.
std::string CaptionFor(const std::string& docTitle);
// The window's caption now: the program's name until a document is named.
std::string WindowCaption(const Editor& ed);
// What the readout shows for a column or row: dashes until the pointer
// has been over the view.
std::string ReadoutText(const Gesture& gesture, int index);

// Tells the user why something was not done, in a message box titled with
// the window's caption; a quiet refusal is passed over without a word.
void TellRefusal(Editor& ed, const Refusal& refusal);

// Hides the hover highlight over the toolbar and tool buttons.
inline void HideHoverHighlight(Editor& ed) { ed.settings.highlightShown = false; }

}  // namespace dotora
