/*
 * Moves cells between the working image and the floating box, and keeps the outlines in step with
 * both. A lift copies the marquee's cells into the box, keeps the whole image in beforeFloat and
 * erases the cells behind it; a paste only fills the box. A drop writes the box into the image and
 * hands beforeFloat to undo, so lifting, moving and dropping are undone together.
 */
#include "edit/Selection.h"

#include "edit/Undo.h"
#include "model/Outline.h"
#include "pixels/IndexedImage.h"

namespace dotora {

namespace {

// Fills a block of cells with an index.
void FillCells(const CellBlock& cells, IndexedImage& image, PaletteIndex index) {
  // The box is given by its first and last cells, hence the - 1: 4 columns from column 3 end at
  // column 6.
  image.FilledBox(cells.column, cells.row, cells.column + cells.columns - 1, cells.row + cells.rows - 1, index);
}
}  // namespace

std::optional<CellBlock> SelectedCells(const Selection& selection, const Gesture& gesture) {
  // A shape's preview wins over the marquee when both are shown.
  if (gesture.shapePreview.shown) return gesture.shapePreview.cells;
  if (selection.marquee.shown) return selection.marquee.cells;
  return std::nullopt;
}

void HideOutlines(Selection& selection, Gesture& gesture) {
  selection.marquee.shown = false;
  gesture.shapePreview.shown = false;
}

// Only the shown flags are cleared. The box keeps its cells, position and size, which
// DropBeforeKey relies on to reselect them after a drop.
void ClearSelection(Selection& selection, Gesture& gesture) {
  EndFollowing(gesture);
  HideOutlines(selection, gesture);
  gesture.rubberBand.shown = false;
  selection.floating.shown = false;
}

void EraseSelection(Editor& ed) {
  // The cells are read before ClearSelection, which hides the outlines they come from.
  if (const auto cells = SelectedCells(ed.selection, ed.gesture))
    FillCells(*cells, ed.document.image, ed.settings.rightWell);
  ClearSelection(ed.selection, ed.gesture);
}

// Reads marquee.cells without asking whether the marquee is shown, so the caller must know that
// there is a selection.
void LiftSelection(Selection& selection, IndexedImage& image, PaletteIndex eraseIndex) {
  const CellBlock& cells = selection.marquee.cells;
  Floating& floating = selection.floating;
  // The floating cells are the picture's cells of the selection; cells
  // outside the picture come up white, the box's back colour.
  floating.cells = IndexedPicture(cells.columns, cells.rows, kWhiteIndex);
  // An empty pasted picture marks the box as lifted cells; DropFloating tells the two kinds apart
  // by its width.
  floating.pasted = Picture();
  for (int j = 0; j < cells.rows; ++j) {
    for (int i = 0; i < cells.columns; ++i) {
      const int x = cells.column + i, y = cells.row + j;
      if (image.Contains(x, y)) floating.cells.At(i, j) = image.At(x, y);
    }
  }
  floating.column = cells.column;
  floating.row = cells.row;
  floating.shown = true;
  // Taken before the fill, while the lifted cells are still in place, so that undoing the drop
  // brings them back where they were.
  selection.beforeFloat.AssignPicture(image.Snapshot());
  FillCells(cells, image, eraseIndex);
}

const char* const kTooLargeToFloat = "Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です";

bool ShowFloating(Floating& floating, Picture picture, int column, int row) {
  const int w = picture.width, h = picture.height;
  floating.cells = IndexedPicture();
  floating.pasted = Picture();
  floating.column = column;
  floating.row = row;
  // Both limits apply: 16384 x 256 is exactly kMaxFloatingCells and passes, while 16384 x 257 is
  // refused although each side is allowed.
  if (w < 1 || h < 1 || w > kMaxFloatingSide || h > kMaxFloatingSide ||
      static_cast<long long>(w) * h > kMaxFloatingCells) {
    return false;
  }
  floating.pasted = std::move(picture);
  floating.shown = true;
  return true;
}

void DropFloating(Editor& ed, ColourWord key) {
  const Floating& floating = ed.selection.floating;
  // Cells that land outside the picture are cut off at its edge; a pasted
  // picture's colours are reduced to the palette here.
  if (floating.pasted.width > 0) {
    ed.document.image.StretchCopy(floating.pasted, floating.column, floating.row, key);
  } else {
    ed.document.image.LayCells(floating.cells, floating.column, floating.row);
  }
  ClearSelection(ed.selection, ed.gesture);
  // Undo gets the image from before the lift or paste, not the one just before the drop, which
  // already has the erased hole of a lift.
  ed.document.undoSnapshot.AssignPicture(ed.selection.beforeFloat.Snapshot());
}

void DropBeforeKey(Editor& ed, ColourWord key, int keyCode, int shift) {
  if (!ed.selection.floating.shown) return;
  DropFloating(ed, key);
  // The drop has just hidden the outlines, so without this Ctrl+C and Ctrl+X would find no
  // selected cells. The flags must be Ctrl alone.
  if ((keyCode == kKeyC || keyCode == kKeyX) && shift == kCtrlFlag) ReselectDroppedCells(ed.selection, ed.gesture);
}

void ReselectDroppedCells(Selection& selection, Gesture& gesture) {
  const Floating& floating = selection.floating;
  EndDrawing(gesture);
  ShowShapeOutline(selection.marquee, {floating.column, floating.row, floating.Columns(), floating.Rows()},
                   ShapeKind::Rectangle, FillStyle::Transparent);
}

void SelectAll(Selection& selection, Gesture& gesture) {
  EndDrawing(gesture);
  ShowShapeOutline(selection.marquee, {0, 0, kImageSize, kImageSize}, ShapeKind::Rectangle, FillStyle::Transparent);
}

PointerHold PressOnSelection(Editor& ed, bool insideMarquee) {
  if (!insideMarquee) {
    ClearSelection(ed.selection, ed.gesture);
    return ed.gesture.hold = PointerHold::Pressed;
  }
  LiftSelection(ed.selection, ed.document.image, ed.settings.rightWell);
  return StartBoxDrag(ed.gesture);
}

PointerHold StartBoxDrag(Gesture& gesture) { return gesture.hold = PointerHold::MovingBox; }

void DragBoxTo(Floating& floating, Cell firstCell) {
  if (!floating.shown) return;
  floating.column = firstCell.column;
  floating.row = firstCell.row;
}

}  // namespace dotora
