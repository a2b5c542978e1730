#include "app/ViewPointer.h"

#include "edit/Selection.h"
#include "tools/PointerDrawing.h"

namespace dotora {

namespace {
// Box pixels start inside its 1-pixel border.
float BoxX(const Editor& ed, float x) { return x - static_cast<float>(ed.PictureFlt.left + 1); }
float BoxY(const Editor& ed, float y) { return y - static_cast<float>(ed.PictureFlt.top + 1); }
}  // namespace

bool PointOverBox(const Editor& ed, float x, float y) {
  const FloatingBox& b = ed.PictureFlt;
  return b.visible && x >= static_cast<float>(b.left) && x < static_cast<float>(b.left + b.width) &&
         y >= static_cast<float>(b.top) && y < static_cast<float>(b.top + b.height);
}

void ViewAreaPress(Editor& ed, int button, int shift, float x, float y) {
  if (ed.DraggingBox != kFalse) return;  // a second button during a box drag
  if (PointOverBox(ed, x, y)) {
    PictureFltMouseDown(ed, button, shift, BoxX(ed, x), BoxY(ed, y));
  } else {
    Picture1MouseDown(ed, button, shift, x, y);
  }
}

void ViewAreaMove(Editor& ed, int heldButtons, int shift, float x, float y, bool overView) {
  if (ed.DraggingBox != kFalse) {
    if (PointOverBox(ed, x, y)) {
      PictureFltDragOver(ed, BoxX(ed, x), BoxY(ed, y));
    } else if (overView) {
      Picture1DragOver(ed, x, y);
    }
    return;
  }
  if (heldButtons == 0 && PointOverBox(ed, x, y)) return;
  Picture1MouseMove(ed, heldButtons, shift, x, y);
}

void ViewAreaRelease(Editor& ed, int button, int heldAfter, int shift, float x, float y) {
  if (ed.DraggingBox != kFalse) {
    if (heldAfter == 0) EndBoxDrag(ed);
    return;
  }
  Picture1MouseUp(ed, button, shift, x, y);
}

}  // namespace dotora
