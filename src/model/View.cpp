#include "model/View.h"

#include <cmath>

namespace dotora {

std::int32_t CellOf(float viewPosition) {
  const auto rounded = static_cast<std::int32_t>(std::nearbyint(viewPosition));
  return rounded / kCellPitch;  // C++ division truncates toward zero
}

void TrackPointer(Gesture& gesture, Cell cell) {
  gesture.pointerCell = cell;
  gesture.pointerSeen = true;
}

}  // namespace dotora
