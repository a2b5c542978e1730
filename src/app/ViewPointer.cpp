#include "app/ViewPointer.h"

#include "edit/Selection.h"
#include "tools/PointerDrawing.h"

namespace dotora {

namespace {
// Box pixels start inside its 1-pixel border.
float BoxX(const Editor& ed, float x) { return x - static_cast<float>(BoxStart(ed.selection.floating.column) + 1); }
float BoxY(const Editor& ed, float y) { return y - static_cast<float>(BoxStart(ed.selection.floating.row) + 1); }
}  // namespace

bool InsideDrawingArea(float x, float y) {
  return x >= 0 && y >= 0 && x < static_cast<float>(kViewSize) && y < static_cast<float>(kViewSize);
}

// The box lies on the view as its child: only its part inside the drawing
// area can be seen or pointed at.
bool PointOverBox(const Editor& ed, float x, float y) {
  const Floating& f = ed.selection.floating;
  return f.shown && InsideDrawingArea(x, y) && OverBox(f.column, f.cells.width, x) && OverBox(f.row, f.cells.height, y);
}

void ViewAreaPress(Editor& ed, int button, int shift, float x, float y) {
  if (!IsHandledButton(button)) return;
  if (ed.gesture.draggingBox) return;    // a second button during a box drag
  if (!InsideDrawingArea(x, y)) return;  // on the border: not the view's press
  ed.gesture.viewHasPointer = true;
  if (PointOverBox(ed, x, y)) {
    BoxPress(ed, button, shift, BoxX(ed, x), BoxY(ed, y));
  } else {
    ViewPress(ed, button, shift, x, y);
  }
}

void ViewAreaMove(Editor& ed, int heldButtons, int shift, float x, float y) {
  if (ed.gesture.draggingBox) {
    if (PointOverBox(ed, x, y)) {
      BoxDragOver(ed, BoxX(ed, x), BoxY(ed, y));
    } else if (InsideDrawingArea(x, y)) {
      ViewDragOver(ed, x, y);
    }
    return;
  }
  if (!ed.gesture.viewHasPointer && !InsideDrawingArea(x, y)) return;
  if (heldButtons == 0 && PointOverBox(ed, x, y)) return;
  ViewMove(ed, heldButtons, shift, x, y);
}

void ViewAreaRelease(Editor& ed, int button, int heldAfter, int shift, float x, float y) {
  if (!IsHandledButton(button)) return;
  const bool captured = ed.gesture.viewHasPointer;
  if (heldAfter == 0) ed.gesture.viewHasPointer = false;
  if (ed.gesture.draggingBox) {
    if (heldAfter == 0) EndBoxDrag(ed);
    return;
  }
  if (!captured && !InsideDrawingArea(x, y)) return;
  ViewRelease(ed, button, shift, x, y);
}

}  // namespace dotora
