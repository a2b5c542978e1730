#include "tools/Shapes.h"

#include <cmath>

#include "edit/Undo.h"
#include "image/View.h"
#include "tools/ToolChoice.h"

namespace dotora {

void ShowShapeOutline(Editor& ed, int shapeKind, int fillStyle) {
  const int startX = static_cast<int>(ed.StartX), startY = static_cast<int>(ed.StartY);
  const int left = startX > ed.CurX ? ed.CurX : startX;
  const int top = startY > ed.CurY ? ed.CurY : startY;
  const int spanX = std::abs(ed.CurX - startX), spanY = std::abs(ed.CurY - startY);
  ed.Shape1.left = kCellPitch * left - 3;
  ed.Shape1.top = kCellPitch * top - 3;
  ed.Shape1.kind = shapeKind;
  ed.Shape1.width = spanX * 8 + 8 + 1 + 4;
  ed.Shape1.height = spanY * 8 + 8 + 1 + 4;
  ed.Shape1.visible = true;
  ed.ShapeCi.left = left;
  ed.ShapeCi.top = top;
  ed.ShapeCi.kind = shapeKind;
  ed.ShapeCi.fillStyle = fillStyle;
  ed.ShapeCi.width = spanX + 1;
  ed.ShapeCi.height = spanY + 1;
}

void CommitShape(Editor& ed, int button) {
  SaveUndo(ed);
  ed.ShapeCi.border = DrawingColour(ed, button);
  ed.ShapeCi.fill = OtherColour(ed, button);
  // The shape is drawn straight into the working image; the result is the
  // image with the shape laid over it, pixel for pixel.
  DrawShape(ed.Picture2, ed.ShapeCi);
  ed.ShapeCiVisible = false;
  RefreshView(ed);
  ed.Shape1.visible = false;
  DrawGrid(ed);
}

}  // namespace dotora
