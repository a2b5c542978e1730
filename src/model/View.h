#pragma once
// The magnified view's rules on the state: which cell a view position
// names, and following the pointer. The view itself is drawn from the
// picture each time it is shown (ViewFrame); nothing of it is stored.
#include "model/Editor.h"

namespace dotora {

// The cell coordinate of a view position: round to nearest (halves to
// even), then divide by 8 truncating toward zero.
std::int32_t CellOf(float viewPosition);

// First part of every pointer move over the view: the cell under the
// pointer, which the readout and the cross-hair show.
void TrackPointer(Gesture& gesture, Cell cell);

inline bool CellInsideImage(std::int32_t c, std::int32_t r) {
  return c >= 0 && c < kImageSize && r >= 0 && r < kImageSize;
}

}  // namespace dotora
