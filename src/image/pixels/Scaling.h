#pragma once
// Scaling a picture to a new size by area averaging: each target pixel is
// the mean of the source area it covers, so shrinking keeps every source
// pixel's share and enlarging by a whole factor gives exact blocks.
#include "image/pixels/Surface.h"

namespace dotora {

Picture ScaleAreaAverage(const Picture& source, int width, int height);

}  // namespace dotora
