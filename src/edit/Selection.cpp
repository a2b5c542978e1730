#include "edit/Selection.h"

#include <cmath>

#include "edit/Undo.h"
#include "image/View.h"
#include "io/ColourReduction.h"
#include "image/Outline.h"

namespace dotora {

namespace {
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Fills the marquee's cells with the right well's colour. The corners are
// fractional (c0 - 0.375 and c0 + n - 0.75) and round to exactly the cells.
void FillSelectedCells(Editor& ed) {
  const OutlineOverlay& m = ed.marquee;
  constexpr double kPitch = kCellPitch;
  ed.image.FilledBox(m.left / kPitch, m.top / kPitch, (m.left + m.width) / kPitch - 1,
                     (m.top + m.height) / kPitch - 1, ed.rightColour);
}

void MoveBoxToCell(Editor& ed, int k, int l) {
  ed.floatingBox.left = BoxStart(k);
  ed.floatingBox.top = BoxStart(l);
}
}  // namespace

CellBlock SelectedCells(const Editor& ed) {
  const OutlineOverlay& m = ed.marquee;
  return {FirstCellOfMarquee(m.left), FirstCellOfMarquee(m.top), CellsOfMarquee(m.width), CellsOfMarquee(m.height)};
}

void ClearSelection(Editor& ed) {
  ed.dragging = kFalse;
  ed.draggingBox = kFalse;
  ed.marquee.visible = false;
  ed.rubberBand.visible = false;
  ed.floatingBox.visible = false;
}

void EraseSelection(Editor& ed) {
  FillSelectedCells(ed);
  ClearSelection(ed);
}

void LiftSelection(Editor& ed) {
  const CellBlock cells = SelectedCells(ed);
  FloatingBox& box = ed.floatingBox;
  // The floating cells are the picture's colours of the selected cells;
  // cells outside the picture come up white, the box's back colour.
  box.cells = Picture(cells.columns, cells.rows, kWhite);
  for (int j = 0; j < cells.rows; ++j) {
    for (int i = 0; i < cells.columns; ++i) {
      const std::int32_t v = ed.image.ReadPixel(cells.column + i, cells.row + j);
      if (v >= 0) box.cells.At(i, j) = static_cast<ColourWord>(v);
    }
  }
  box.width = ed.marquee.width + 1;
  box.height = ed.marquee.height + 1;
  box.visible = true;
  box.top = ed.marquee.top;
  box.left = ed.marquee.left;
  ed.beforeFloatSnapshot.AssignPicture(ed.image.Snapshot());
  FillSelectedCells(ed);
}

void ShowFloating(Editor& ed) {
  FloatingBox& box = ed.floatingBox;
  const int w = ed.pasteSource.Width(), h = ed.pasteSource.Height();
  box.cells = Picture();
  if (w < 1 || h < 1 || w > kMaxFloatingSide || h > kMaxFloatingSide ||
      static_cast<long long>(w) * h > kMaxFloatingCells) {
    ShowFloatingFailure(ed);
    return;
  }
  box.width = BoxExtent(w);
  box.height = BoxExtent(h);
  box.cells = ed.pasteSource.Snapshot();
  box.visible = true;
}

void ShowFloatingFailure(Editor& ed) {
  ed.platform.ShowMessage({"Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です", ed.caption,
                           MessageIcon::Exclamation, MessageButtons::Ok});
}

void DropFloating(Editor& ed) {
  FloatingBox& box = ed.floatingBox;
  const int columns = CellsOfBox(Round(box.width)), rows = CellsOfBox(Round(box.height));
  const int firstColumn = FirstCellOfBoxEdge(box.left), firstRow = FirstCellOfBoxEdge(box.top);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      if (!box.cells.Contains(i, j)) continue;
      ed.image.SetPixel(firstColumn + i, firstRow + j, box.cells.At(i, j));
    }
  }
  ReduceColors(ed);
  ClearSelection(ed);
  ed.undoSnapshot.AssignPicture(ed.beforeFloatSnapshot.Snapshot());
}

void DropBeforeKey(Editor& ed, int keyCode, int shift) {
  if (!ed.floatingBox.visible) return;
  DropFloating(ed);
  if ((keyCode == 67 || keyCode == 88) && shift == 2) ReselectDroppedCells(ed);
}

void ReselectDroppedCells(Editor& ed) {
  const FloatingBox& box = ed.floatingBox;
  ed.dragStartX = static_cast<float>(Floor(box.left / 8.0) + 1);
  ed.dragStartY = static_cast<float>(Floor(box.top / 8.0) + 1);
  ed.pointerCellX = Round((box.left + box.width) / 8.0 - 1);
  ed.pointerCellY = Round((box.top + box.height) / 8.0 - 1);
  ed.dragging = kFalse;
  ShowShapeOutline(ed, kShapeRectangle, kFillTransparent);
}

void SelectAll(Editor& ed) {
  ed.dragStartX = 0;
  ed.dragStartY = 0;
  ed.pointerCellX = kImageSize - 1;
  ed.pointerCellY = kImageSize - 1;
  ed.dragging = kFalse;
  ShowShapeOutline(ed, kShapeRectangle, kFillTransparent);
}

void PressOnSelection(Editor& ed, float x, float y) {
  const OutlineOverlay& m = ed.marquee;
  if (x > m.left && x < m.left + m.width && y > m.top && y < m.top + m.height) {
    LiftSelection(ed);
    ed.draggingBox = kTrue;
    ed.grabOffsetX = x - static_cast<float>(ed.floatingBox.left);
    ed.grabOffsetY = y - static_cast<float>(ed.floatingBox.top);
  } else {
    ClearSelection(ed);
  }
}

void BoxPress(Editor& ed, int /*button*/, int /*shift*/, float x, float y) {
  ed.draggingBox = kTrue;
  ed.grabOffsetX = x;
  ed.grabOffsetY = y;
}

void BoxDragOver(Editor& ed, float x, float y) {
  if (ed.draggingBox == kFalse || !ed.floatingBox.visible) return;
  const int k = FirstCellOfBoxEdge(ed.floatingBox.left) + Round(x - ed.grabOffsetX) / 8;
  const int l = FirstCellOfBoxEdge(ed.floatingBox.top) + Round(y - ed.grabOffsetY) / 8;
  MoveBoxToCell(ed, k, l);
}

void ViewDragOver(Editor& ed, float x, float y) {
  if (ed.draggingBox == kFalse || !ed.floatingBox.visible) return;
  const int k0 = FirstCellOfBoxEdge(ed.floatingBox.left), l0 = FirstCellOfBoxEdge(ed.floatingBox.top);
  const int k = k0 + (Round(x - ed.grabOffsetX) - BoxStart(k0)) / kCellPitch;
  const int l = l0 + (Round(y - ed.grabOffsetY) - BoxStart(l0)) / kCellPitch;
  MoveBoxToCell(ed, k, l);
}

void EndBoxDrag(Editor& ed) { ed.draggingBox = kFalse; }

}  // namespace dotora
