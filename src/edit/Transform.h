#pragma once
// Whole-picture transforms of a 32 x 32 picture: a quarter turn clockwise
// and the two mirrors. The toolbar makes each one undo step.
#include "pixels/IndexedImage.h"

namespace dotora {

constexpr int kMirrorLeftRight = 0;
constexpr int kMirrorTopBottom = 1;

// New (x, y) = old (y, 31 - x).
IndexedPicture Rotated(const IndexedPicture& picture);
// kMirrorLeftRight: new (x, y) = old (31 - x, y); kMirrorTopBottom: old (x, 31 - y).
IndexedPicture Mirrored(const IndexedPicture& picture, int direction);

}  // namespace dotora
