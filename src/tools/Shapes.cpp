#include "tools/Shapes.h"

#include <cmath>

#include "edit/Undo.h"
#include "image/View.h"
#include "tools/ToolChoice.h"

namespace dotora {

void CommitShape(Editor& ed, int button) {
  SaveUndo(ed);
  ed.shapePreview.border = DrawingColour(ed, button);
  ed.shapePreview.fill = OtherColour(ed, button);
  // The shape is drawn straight into the working image; the result is the
  // image with the shape laid over it, pixel for pixel.
  DrawShape(ed.image, ed.shapePreview);
  ed.marquee.visible = false;
}

}  // namespace dotora
