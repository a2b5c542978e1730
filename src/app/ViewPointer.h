#pragma once
// Pointer events over the view's area, in pixels of its 256 x 256 drawing
// area, routed the way the window's controls receive them:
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
#include "image/Editor.h"

namespace dotora {

bool InsideDrawingArea(float x, float y);
bool PointOverBox(const Editor& ed, float x, float y);

void ViewAreaPress(Editor& ed, int button, int shift, float x, float y);
void ViewAreaMove(Editor& ed, int heldButtons, int shift, float x, float y);
// `heldAfter`: the buttons still held once this one is released.
void ViewAreaRelease(Editor& ed, int button, int heldAfter, int shift, float x, float y);

}  // namespace dotora
