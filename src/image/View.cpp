#include "image/View.h"

#include <cmath>

namespace dotora {

std::int32_t CellOf(float viewPosition) {
  const auto rounded = static_cast<std::int32_t>(std::nearbyint(viewPosition));
  return rounded / kCellPitch;  // C++ division truncates toward zero
}

void RefreshView(Editor& ed) {
  // Each image pixel becomes an 8 x 8 block, grid pixels included.
  ed.Picture1.StretchCopy(ed.Picture2.Image(), 0, 0, kViewSize, kViewSize);
}

void DrawGrid(Editor& ed) {
  for (int i = 0; i < kImageSize; ++i) {
    const int at = kCellPitch * i + 7;
    ed.Picture1.Line(at, 0, at, kViewSize, kGridColour);
    ed.Picture1.Line(0, at, kViewSize, at, kGridColour);
  }
}

void TrackPointer(Editor& ed, float x, float y) {
  ed.CurX = CellOf(x);
  ed.CurY = CellOf(y);
  ed.LabelPos[0] = std::to_string(ed.CurX);
  ed.LabelPos[1] = std::to_string(ed.CurY);
  ed.ShapeXLeft = kCellPitch * ed.CurX - 1;
  ed.ShapeYTop = kCellPitch * ed.CurY - 1;
}

}  // namespace dotora
