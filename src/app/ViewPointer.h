#pragma once
// Pointer events over the view's area, in view pixels, routed the way the
// window's controls receive them: a press on the floating box goes to the
// box, any other press to the view; while the box is dragged, moves become
// its drag notifications (from the box when over it, from the view when
// over the view, none elsewhere); otherwise moves and releases go to the
// view, except bare moves over the box, which the box takes and ignores.
#include "image/Editor.h"

namespace dotora {

bool PointOverBox(const Editor& ed, float x, float y);

void ViewAreaPress(Editor& ed, int button, int shift, float x, float y);
// `overView`: the pointer lies over the view control (border included).
void ViewAreaMove(Editor& ed, int heldButtons, int shift, float x, float y, bool overView);
// `heldAfter`: the buttons still held once this one is released.
void ViewAreaRelease(Editor& ed, int button, int heldAfter, int shift, float x, float y);

}  // namespace dotora
