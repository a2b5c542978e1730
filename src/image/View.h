#pragma once
// The magnified view: each cell a 7 x 7 square of view pixels with light
// grey grid lines between, repainted from the working image.
#include "image/Editor.h"

namespace dotora {

// The cell coordinate of a view position: round to nearest (halves to
// even), then divide by 8 truncating toward zero.
std::int32_t CellOf(float viewPosition);

// Repaints the whole view from the working image; the grid is gone afterwards.
void RefreshView(Editor& ed);
// Draws the 64 grid lines over the view's image.
void DrawGrid(Editor& ed);
// First part of every pointer move over the view: the cell under the
// pointer, the readout and the cross-hair.
void TrackPointer(Editor& ed, float x, float y);

inline bool CellInsideImage(std::int32_t c, std::int32_t r) {
  return c >= 0 && c < kImageSize && r >= 0 && r < kImageSize;
}

}  // namespace dotora
