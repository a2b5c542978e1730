#include "tools/Shapes.h"

#include <cmath>

#include "edit/Undo.h"
#include "model/View.h"
#include "tools/ToolChoice.h"

namespace dotora {

void CommitShape(Editor& ed, int button) {
  SaveUndo(ed.document);
  const Outline& outline = ed.gesture.shapePreview;
  ShapeSpec shape;
  shape.kind = outline.kind;
  shape.left = outline.cells.column;
  shape.top = outline.cells.row;
  shape.width = outline.cells.columns;
  shape.height = outline.cells.rows;
  shape.border = DrawingIndex(ed.settings, button);
  shape.fillStyle = outline.fillStyle;
  shape.fill = OtherIndex(ed.settings, button);
  // The shape is drawn straight into the working image; the result is the
  // image with the shape laid over it, pixel for pixel.
  DrawShape(ed.document.image, shape);
  ed.gesture.shapePreview.shown = false;
}

}  // namespace dotora
