#pragma once
// Whole-image transforms, each one undo step: a quarter turn clockwise and
// the two mirrors.
#include "image/Editor.h"

namespace dotora {

constexpr int kMirrorLeftRight = 0;
constexpr int kMirrorTopBottom = 1;

// New (x, y) = old (y, 31 - x).
void RotateImage(Editor& ed);
// kMirrorLeftRight: new (x, y) = old (31 - x, y); kMirrorTopBottom: old (x, 31 - y).
void FlipImage(Editor& ed, int direction);

}  // namespace dotora
