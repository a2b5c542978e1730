#include "image/View.h"

#include <cmath>

namespace dotora {

std::int32_t CellOf(float viewPosition) {
  const auto rounded = static_cast<std::int32_t>(std::nearbyint(viewPosition));
  return rounded / kCellPitch;  // C++ division truncates toward zero
}

void RefreshView(Editor& ed) {
  // Each image pixel becomes an 8 x 8 block, grid pixels included.
  ed.view.StretchCopy(ed.image.Image(), 0, 0, kViewSize, kViewSize);
}

void DrawGrid(Editor& ed) {
  for (int i = 0; i < kImageSize; ++i) {
    const int at = GridLineOf(i);
    ed.view.Line(at, 0, at, kViewSize, kGridColour);
    ed.view.Line(0, at, kViewSize, at, kGridColour);
  }
}

void TrackPointer(Editor& ed, float x, float y) {
  ed.pointerCellX = CellOf(x);
  ed.pointerCellY = CellOf(y);
  ed.readout[0] = std::to_string(ed.pointerCellX);
  ed.readout[1] = std::to_string(ed.pointerCellY);
  ed.crossHairColumnLeft = CrossHairStart(ed.pointerCellX);
  ed.crossHairRowTop = CrossHairStart(ed.pointerCellY);
}

}  // namespace dotora
