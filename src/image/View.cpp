#include "image/View.h"

#include <cmath>

namespace dotora {

std::int32_t CellOf(float viewPosition) {
  const auto rounded = static_cast<std::int32_t>(std::nearbyint(viewPosition));
  return rounded / kCellPitch;  // C++ division truncates toward zero
}

void TrackPointer(Editor& ed, float x, float y) {
  ed.gesture.pointerCellX = CellOf(x);
  ed.gesture.pointerCellY = CellOf(y);
  ed.gesture.pointerSeen = true;
}

}  // namespace dotora
