#include "edit/Selection.h"

#include <cmath>

#include "edit/Undo.h"
#include "image/View.h"
#include "io/ColourReduction.h"
#include "image/Outline.h"

namespace dotora {

namespace {
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Fills the marquee's cells with the right well's colour.
void FillSelectedCells(Editor& ed) {
  const CellBlock& cells = ed.marquee.cells;
  ed.image.FilledBox(cells.column, cells.row, cells.column + cells.columns - 1, cells.row + cells.rows - 1,
                     ed.rightColour);
}

void MoveBoxToCell(Editor& ed, int k, int l) {
  ed.floating.column = k;
  ed.floating.row = l;
}
}  // namespace

void ClearSelection(Editor& ed) {
  ed.dragging = false;
  ed.draggingBox = false;
  ed.marquee.shown = false;
  ed.rubberBand.shown = false;
  ed.floating.shown = false;
}

void EraseSelection(Editor& ed) {
  FillSelectedCells(ed);
  ClearSelection(ed);
}

void LiftSelection(Editor& ed) {
  const CellBlock& cells = ed.marquee.cells;
  Floating& floating = ed.floating;
  // The floating cells are the picture's colours of the selected cells;
  // cells outside the picture come up white, the box's back colour.
  floating.cells = Picture(cells.columns, cells.rows, kWhite);
  for (int j = 0; j < cells.rows; ++j) {
    for (int i = 0; i < cells.columns; ++i) {
      const std::int32_t v = ed.image.ReadPixel(cells.column + i, cells.row + j);
      if (v >= 0) floating.cells.At(i, j) = static_cast<ColourWord>(v);
    }
  }
  floating.column = cells.column;
  floating.row = cells.row;
  floating.shown = true;
  ed.beforeFloatSnapshot.AssignPicture(ed.image.Snapshot());
  FillSelectedCells(ed);
}

void ShowFloating(Editor& ed, Picture picture, int column, int row) {
  const int w = picture.width, h = picture.height;
  ed.floating.cells = Picture();
  ed.floating.column = column;
  ed.floating.row = row;
  if (w < 1 || h < 1 || w > kMaxFloatingSide || h > kMaxFloatingSide ||
      static_cast<long long>(w) * h > kMaxFloatingCells) {
    ShowFloatingFailure(ed);
    return;
  }
  ed.floating.cells = std::move(picture);
  ed.floating.shown = true;
}

void ShowFloatingFailure(Editor& ed) {
  ed.platform.ShowMessage({"Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です", WindowCaption(ed),
                           MessageIcon::Exclamation, MessageButtons::Ok});
}

void DropFloating(Editor& ed) {
  const Floating& floating = ed.floating;
  // Cells that land outside the picture are cut off at its edge.
  for (int j = 0; j < floating.cells.height; ++j) {
    for (int i = 0; i < floating.cells.width; ++i) {
      ed.image.SetPixel(floating.column + i, floating.row + j, floating.cells.At(i, j));
    }
  }
  ReduceColors(ed);
  ClearSelection(ed);
  ed.undoSnapshot.AssignPicture(ed.beforeFloatSnapshot.Snapshot());
}

void DropBeforeKey(Editor& ed, int keyCode, int shift) {
  if (!ed.floating.shown) return;
  DropFloating(ed);
  if ((keyCode == kKeyC || keyCode == kKeyX) && shift == kCtrlFlag) ReselectDroppedCells(ed);
}

void ReselectDroppedCells(Editor& ed) {
  const Floating& floating = ed.floating;
  ed.dragging = false;
  ShowShapeOutline(ed, {floating.column, floating.row, floating.cells.width, floating.cells.height},
                   kShapeRectangle, kFillTransparent);
}

void SelectAll(Editor& ed) {
  ed.dragging = false;
  ShowShapeOutline(ed, {0, 0, kImageSize, kImageSize}, kShapeRectangle, kFillTransparent);
}

void PressOnSelection(Editor& ed, float x, float y) {
  const CellBlock& cells = ed.marquee.cells;
  if (InsideMarquee(cells.column, cells.columns, x) && InsideMarquee(cells.row, cells.rows, y)) {
    LiftSelection(ed);
    ed.draggingBox = true;
    ed.grabOffsetX = x - static_cast<float>(BoxStart(ed.floating.column));
    ed.grabOffsetY = y - static_cast<float>(BoxStart(ed.floating.row));
  } else {
    ClearSelection(ed);
  }
}

void BoxPress(Editor& ed, int /*button*/, int /*shift*/, float x, float y) {
  ed.draggingBox = true;
  ed.grabOffsetX = x;
  ed.grabOffsetY = y;
}

void BoxDragOver(Editor& ed, float x, float y) {
  if (!ed.draggingBox || !ed.floating.shown) return;
  const int k = ed.floating.column + Round(x - ed.grabOffsetX) / kCellPitch;
  const int l = ed.floating.row + Round(y - ed.grabOffsetY) / kCellPitch;
  MoveBoxToCell(ed, k, l);
}

void ViewDragOver(Editor& ed, float x, float y) {
  if (!ed.draggingBox || !ed.floating.shown) return;
  const int k0 = ed.floating.column, l0 = ed.floating.row;
  const int k = k0 + (Round(x - ed.grabOffsetX) - BoxStart(k0)) / kCellPitch;
  const int l = l0 + (Round(y - ed.grabOffsetY) - BoxStart(l0)) / kCellPitch;
  MoveBoxToCell(ed, k, l);
}

void EndBoxDrag(Editor& ed) { ed.draggingBox = false; }

}  // namespace dotora
