#include "edit/Selection.h"

#include <cmath>

#include "edit/Undo.h"
#include "image/View.h"
#include "io/ColourReduction.h"
#include "tools/Shapes.h"

namespace dotora {

namespace {
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// The first cell column (or row) of a box whose outer edge lies at p.
int FirstCellOfBoxEdge(int p) { return p >= 0 ? p / 8 + 1 : p / 8; }

// Fills the marquee's cells with the right well's colour. The corners are
// fractional (c0 - 0.375 and c0 + n - 0.75) and round to exactly the cells.
void FillSelectedCells(Editor& ed) {
  const OutlineOverlay& m = ed.Shape1;
  ed.Picture2.FilledBox(m.left / 8.0, m.top / 8.0, (m.left + m.width) / 8.0 - 1, (m.top + m.height) / 8.0 - 1,
                        ed.pCol2);
}

void MoveBoxToCell(Editor& ed, int k, int l) {
  ed.PictureFlt.left = 8 * k - 3;
  ed.PictureFlt.top = 8 * l - 3;
}
}  // namespace

CellBlock SelectedCells(const Editor& ed) {
  const OutlineOverlay& m = ed.Shape1;
  return {(m.left + 3) / 8, (m.top + 3) / 8, (m.width - 5) / 8, (m.height - 5) / 8};
}

void ClearSelection(Editor& ed) {
  ed.Dragging = kFalse;
  ed.DraggingBox = kFalse;
  ed.Shape1.visible = false;
  ed.Line1.visible = false;
  ed.PictureFlt.visible = false;
}

void EraseSelection(Editor& ed) {
  FillSelectedCells(ed);
  RefreshView(ed);
  ClearSelection(ed);
  DrawGrid(ed);
}

void LiftSelection(Editor& ed) {
  const CellBlock cells = SelectedCells(ed);
  FloatingBox& box = ed.PictureFlt;
  // The floating cells are the colours the view shows for the selected
  // cells; cells outside the image come up white, the box's back colour.
  box.cells = Picture(cells.columns, cells.rows, kWhite);
  for (int j = 0; j < cells.rows; ++j) {
    for (int i = 0; i < cells.columns; ++i) {
      const std::int32_t v = ed.Picture1.ReadPixel(8 * (cells.column + i) + 2, 8 * (cells.row + j) + 2);
      if (v >= 0) box.cells.At(i, j) = static_cast<ColourWord>(v);
    }
  }
  box.width = ed.Shape1.width + 1;
  box.height = ed.Shape1.height + 1;
  box.visible = true;
  box.top = ed.Shape1.top;
  box.left = ed.Shape1.left;
  ed.PictureRet2.AssignPicture(ed.Picture2.Snapshot());
  FillSelectedCells(ed);
  RefreshView(ed);
  DrawGrid(ed);
}

void ShowFloating(Editor& ed) {
  FloatingBox& box = ed.PictureFlt;
  const int w = ed.PictureFltOri.Width(), h = ed.PictureFltOri.Height();
  box.cells = Picture();
  if (w < 1 || h < 1 || w > kMaxFloatingSide || h > kMaxFloatingSide ||
      static_cast<long long>(w) * h > kMaxFloatingCells) {
    ShowFloatingFailure(ed);
    return;
  }
  box.width = w * 8 + 6;
  box.height = h * 8 + 6;
  box.cells = ed.PictureFltOri.Snapshot();
  box.visible = true;
}

void ShowFloatingFailure(Editor& ed) {
  ed.platform.ShowMessage({"Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です", ed.Caption,
                           MessageIcon::Exclamation, MessageButtons::Ok});
}

void DropFloating(Editor& ed) {
  FloatingBox& box = ed.PictureFlt;
  const int columns = Round(box.width - 6) / 8, rows = Round(box.height - 6) / 8;
  const int firstColumn = FirstCellOfBoxEdge(box.left), firstRow = FirstCellOfBoxEdge(box.top);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      if (!box.cells.Contains(i, j)) continue;
      ed.Picture2.SetPixel(firstColumn + i, firstRow + j, box.cells.At(i, j));
    }
  }
  ReduceColors(ed);
  RefreshView(ed);
  DrawGrid(ed);
  ClearSelection(ed);
  ed.PictureRet.AssignPicture(ed.PictureRet2.Snapshot());
}

void DropBeforeKey(Editor& ed, int keyCode, int shift) {
  if (!ed.PictureFlt.visible) return;
  DropFloating(ed);
  if ((keyCode == 67 || keyCode == 88) && shift == 2) ReselectDroppedCells(ed);
}

void ReselectDroppedCells(Editor& ed) {
  const FloatingBox& box = ed.PictureFlt;
  ed.StartX = static_cast<float>(Floor(box.left / 8.0) + 1);
  ed.StartY = static_cast<float>(Floor(box.top / 8.0) + 1);
  ed.CurX = Round((box.left + box.width) / 8.0 - 1);
  ed.CurY = Round((box.top + box.height) / 8.0 - 1);
  ed.Dragging = kFalse;
  ShowShapeOutline(ed, kShapeRectangle, kFillTransparent);
}

void SelectAll(Editor& ed) {
  ed.StartX = 0;
  ed.StartY = 0;
  ed.CurX = kImageSize - 1;
  ed.CurY = kImageSize - 1;
  ed.Dragging = kFalse;
  ShowShapeOutline(ed, kShapeRectangle, kFillTransparent);
}

void PressOnSelection(Editor& ed, float x, float y) {
  const OutlineOverlay& m = ed.Shape1;
  if (x > m.left && x < m.left + m.width && y > m.top && y < m.top + m.height) {
    LiftSelection(ed);
    ed.DraggingBox = kTrue;
    ed.GrabX = x - static_cast<float>(ed.PictureFlt.left);
    ed.GrabY = y - static_cast<float>(ed.PictureFlt.top);
  } else {
    ClearSelection(ed);
  }
}

void PictureFltMouseDown(Editor& ed, int /*button*/, int /*shift*/, float x, float y) {
  ed.DraggingBox = kTrue;
  ed.GrabX = x;
  ed.GrabY = y;
}

void PictureFltDragOver(Editor& ed, float x, float y) {
  if (ed.DraggingBox == kFalse || !ed.PictureFlt.visible) return;
  const int k = FirstCellOfBoxEdge(ed.PictureFlt.left) + Round(x - ed.GrabX) / 8;
  const int l = FirstCellOfBoxEdge(ed.PictureFlt.top) + Round(y - ed.GrabY) / 8;
  MoveBoxToCell(ed, k, l);
}

void Picture1DragOver(Editor& ed, float x, float y) {
  if (ed.DraggingBox == kFalse || !ed.PictureFlt.visible) return;
  const int k0 = FirstCellOfBoxEdge(ed.PictureFlt.left), l0 = FirstCellOfBoxEdge(ed.PictureFlt.top);
  const int k = k0 + (Round(x - ed.GrabX) - (8 * k0 - 3)) / 8;
  const int l = l0 + (Round(y - ed.GrabY) - (8 * l0 - 3)) / 8;
  MoveBoxToCell(ed, k, l);
}

void EndBoxDrag(Editor& ed) { ed.DraggingBox = kFalse; }

}  // namespace dotora
