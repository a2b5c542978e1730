#pragma once
// Pointer events over the view's area, in pixels of its 256 x 256 drawing
// area, routed the way the window's controls receive them, and turned
// into cells here, once:
// - the view's 1-pixel border is not drawing area: a press there does
//   nothing, and moves and releases arrive from outside the drawing area
//   only while a button pressed inside it is held (the view has captured
//   the pointer);
// - a press on the visible part of the floating box (its rectangle clipped
//   to the drawing area) goes to the box, any other press to the view;
// - while the box is dragged, moves become its drag notifications: from the
//   box where the pointer is over its visible part, from the view over the
//   rest of the drawing area, and none elsewhere;
// - otherwise moves and releases go to the view, except bare moves over the
//   box, which the box takes and ignores.
#include "model/Editor.h"

namespace dotora {

bool InsideDrawingArea(float x, float y);
bool PointOverBox(const Editor& ed, float x, float y);

class ViewPointer {
 public:
  explicit ViewPointer(Editor& ed) : ed_(ed) {}
  ViewPointer(const ViewPointer&) = delete;
  ViewPointer& operator=(const ViewPointer&) = delete;

  // `button` is 1, 2 or 4; `heldButtons` and `heldAfter` (the buttons still
  // held once this one is up) are sums of these.
  // `key`: the colour transparent cells take now.
  void Press(ColourWord key, int button, float x, float y);
  void Move(int heldButtons, float x, float y);
  // Where a button comes up does not matter: a press the view did not
  // take has nothing to end.
  void Release(int button, int heldAfter, float x, float y);

 private:
  // The box follows the pointer by whole cells, counted from where it was
  // taken: a drag over the box measures from its inner corner, one over
  // the view from its outer corner.
  void DragBoxOverBox(float x, float y);
  void DragBoxOverView(float x, float y);

  Editor& ed_;
  // Where the floating box was taken, in view pixels: from the outer corner
  // when a press on the marquee lifted it, from inside its border when a
  // press on the box took it.
  float grabX_ = 0, grabY_ = 0;
};

}  // namespace dotora
