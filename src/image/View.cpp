/*
 * Turns view positions into cells and records the cell under the pointer.
 */
#include "image/View.h"

#include <cmath>

namespace dotora {

std::int32_t CellOf(float viewPosition) {
  // 15.5 rounds to 16, which is cell 2.
  const auto rounded = static_cast<std::int32_t>(std::nearbyint(viewPosition));
  return rounded / kCellPitch;  // C++ division truncates toward zero
}

void TrackPointer(Editor& ed, Cell cell) {
  ed.gesture.pointerCellX = cell.column;
  ed.gesture.pointerCellY = cell.row;
  ed.gesture.pointerSeen = true;
}

}  // namespace dotora
