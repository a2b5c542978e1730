#pragma once
// The selection (the cells the shown marquee outlines) and the floating
// box that carries lifted or pasted cells over the view in whole cells.
// Everything here is in cells; where a pointer lies in the view's pixels
// is worked out before (app/ViewPointer).
#include <optional>

#include "model/Editor.h"

namespace dotora {

// Pasted pictures larger than this many cells are refused: the floating
// box keeps one colour per cell, so this bounds its memory at 16 MiB.
constexpr long long kMaxFloatingCells = 4096LL * 1024;
constexpr int kMaxFloatingSide = 16384;

// The cells the commands on a selection (Cut, Copy, Delete, Ctrl+C, Ctrl+X) act
// on: the marquee's, or, during a shape drag, those its preview outlines
// (the window shows one outline, and these commands take whatever it
// outlines as the selection). None when no outline is shown.
std::optional<CellBlock> SelectedCells(const Selection& selection, const Gesture& gesture);
// Hides the marquee and a shape's preview.
void HideOutlines(Selection& selection, Gesture& gesture);
// Ends any drag and hides the outlines, the rubber band and the box.
void ClearSelection(Selection& selection, Gesture& gesture);
// Fills the selected cells with the right well's colour and ends the selection.
void EraseSelection(Editor& ed);
// Turns the selected cells of `image` into a floating box at the same place;
// the cells left behind take `eraseIndex`.
void LiftSelection(Selection& selection, IndexedImage& image, PaletteIndex eraseIndex);
// Shows a pasted `picture` as floating cells, one cell a pixel, in its own
// colours, with the box's first cell on (column, row); false, and no box,
// for a picture too large to float.
bool ShowFloating(Floating& floating, Picture picture, int column, int row);
// What the user is told of a box that cannot be built (a picture too large to paste).
extern const char* const kTooLargeToFloat;
// Writes the floating cells into the working image and ends the selection.
void DropFloating(Editor& ed, ColourWord key);
// Drops a shown box before a key command; Ctrl+C and Ctrl+X reselect it.
void DropBeforeKey(Editor& ed, ColourWord key, int keyCode, int shift);
// After a drop: the marquee outlines exactly the dropped cells.
void ReselectDroppedCells(Selection& selection, Gesture& gesture);
// The whole image becomes the selection.
void SelectAll(Selection& selection, Gesture& gesture);

// A press on the view while the marquee is shown: one inside its outline
// lifts the cells into a box that follows the pointer (MovingBox); one
// outside clears it (Pressed). Says which.
PointerHold PressOnSelection(Editor& ed, bool insideMarquee);
// The floating box follows the pointer until the press's last button is up.
PointerHold StartBoxDrag(Gesture& gesture);
// While the box follows the pointer: its first cell moves to `firstCell`.
void DragBoxTo(Floating& floating, Cell firstCell);

}  // namespace dotora
