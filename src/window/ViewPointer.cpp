#include "window/ViewPointer.h"

#include "edit/Selection.h"
#include "model/View.h"
#include "tools/PointerDrawing.h"

namespace dotora {

namespace {
// Box pixels start inside its 1-pixel border.
float BoxX(const Editor& ed, float x) { return x - static_cast<float>(OutlineStart(ed.selection.floating.column) + 1); }
float BoxY(const Editor& ed, float y) { return y - static_cast<float>(OutlineStart(ed.selection.floating.row) + 1); }

Cell CellAt(float x, float y) { return {CellOf(x), CellOf(y)}; }

bool InsideShownMarquee(const Editor& ed, float x, float y) {
  const CellBlock& cells = ed.selection.marquee.cells;
  return InsideMarquee(cells.column, cells.columns, x) && InsideMarquee(cells.row, cells.rows, y);
}
}  // namespace

bool InsideDrawingArea(float x, float y) {
  return x >= 0 && y >= 0 && x < static_cast<float>(kViewSize) && y < static_cast<float>(kViewSize);
}

// The box lies on the view as its child: only its part inside the drawing
// area can be seen or pointed at.
bool PointOverBox(const Editor& ed, float x, float y) {
  const Floating& f = ed.selection.floating;
  return f.shown && InsideDrawingArea(x, y) && OverBox(f.column, f.Columns(), x) && OverBox(f.row, f.Rows(), y);
}

void ViewPointer::Press(ColourWord key, int button, float x, float y) {
  if (!IsHandledButton(button)) return;
  if (ed_.gesture.hold == PointerHold::MovingBox) return;  // a second button during a box drag
  if (!InsideDrawingArea(x, y)) return;                    // on the border: not the view's press
  if (PointOverBox(ed_, x, y)) {
    grabX_ = BoxX(ed_, x);
    grabY_ = BoxY(ed_, y);
    StartBoxDrag(ed_.gesture);
    return;
  }
  if (ViewPress(ed_, key, button, CellAt(x, y), InsideShownMarquee(ed_, x, y)) == PointerHold::MovingBox) {
    // The press lifted the selection: the box is held by its outer corner.
    grabX_ = x - static_cast<float>(OutlineStart(ed_.selection.floating.column));
    grabY_ = y - static_cast<float>(OutlineStart(ed_.selection.floating.row));
  }
}

void ViewPointer::Move(int heldButtons, float x, float y) {
  if (ed_.gesture.hold == PointerHold::MovingBox) {
    if (PointOverBox(ed_, x, y)) {
      DragBoxOverBox(x, y);
    } else if (InsideDrawingArea(x, y)) {
      DragBoxOverView(x, y);
    }
    return;
  }
  if (ed_.gesture.hold == PointerHold::None && !InsideDrawingArea(x, y)) return;
  if (heldButtons == 0 && PointOverBox(ed_, x, y)) return;
  ViewMove(ed_, heldButtons, CellAt(x, y));
}

void ViewPointer::Release(int button, int heldAfter, float /*x*/, float /*y*/) {
  if (!IsHandledButton(button)) return;
  // Any button up ends a tool's drag and commits what it showed.
  if (ed_.gesture.hold == PointerHold::Drawing) ViewRelease(ed_, button);
  // The last button up ends the press, whatever it was doing; a moved box
  // stays floating where it was put.
  if (heldAfter == 0) ed_.gesture.hold = PointerHold::None;
}

void ViewPointer::DragBoxOverBox(float x, float y) {
  Floating& box = ed_.selection.floating;
  const Cell to{box.column + WholeCellsIn(RoundHalfEven(BoxX(ed_, x) - grabX_)),
                box.row + WholeCellsIn(RoundHalfEven(BoxY(ed_, y) - grabY_))};
  DragBoxTo(box, to);
}

void ViewPointer::DragBoxOverView(float x, float y) {
  Floating& box = ed_.selection.floating;
  const Cell to{box.column + WholeCellsIn(RoundHalfEven(x - grabX_) - OutlineStart(box.column)),
                box.row + WholeCellsIn(RoundHalfEven(y - grabY_) - OutlineStart(box.row))};
  DragBoxTo(box, to);
}

}  // namespace dotora
