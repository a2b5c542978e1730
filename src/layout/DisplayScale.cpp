#include "layout/DisplayScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/ViewRules.h"
#include "layout/WindowLayout.h"

namespace dotora {

DisplayScale DisplayScale::ForDpi(int dpi) { return {std::clamp(dpi, kLeastDpi, kMostDpi)}; }

int DisplayScale::ToDisplay(int layout) const {
  const long long scaled = static_cast<long long>(layout) * dpi;
  // Rounded half up, for negative positions too.
  const long long floor = scaled >= 0 ? scaled / kBaseDpi : -((-scaled + kBaseDpi - 1) / kBaseDpi);
  return static_cast<int>(scaled - floor * kBaseDpi >= kBaseDpi / 2 ? floor + 1 : floor);
}

float DisplayScale::ToLayout(float display) const { return display * kBaseDpi / static_cast<float>(dpi); }

int DisplayScale::LayoutWidthOf(int displayPixels) const { return (displayPixels * kBaseDpi + dpi - 1) / dpi; }

DisplayScale::Area DisplayScale::ViewDrawingArea() const {
  const ControlSpec& view = ControlOf(ControlRole::View);
  return {ToDisplay(view.left + kViewBorder), ToDisplay(view.top + kViewBorder), kImageSize * CellPitch()};
}

int DisplayScale::CellPitch() const { return std::max(1, kCellPitch * dpi / kBaseDpi); }

float DisplayScale::ToViewPixel(float offset) const {
  const auto pitch = static_cast<float>(CellPitch());
  const float cell = std::floor(offset / pitch);
  const float within = offset - cell * pitch;
  // The cell's display pixels spread over its view pixels 0 ... 7, the last
  // one on its grid line: no display pixel of the cell reads as the next
  // cell's, however a point's position is rounded to a view pixel.
  if (pitch <= 1) return cell * kCellPitch;
  return cell * kCellPitch + within * (kCellPitch - 1) / (pitch - 1);
}

namespace {
// For each display pixel of a run of `count` layout pixels from `start`,
// the layout pixel it shows.
std::vector<int> SourceOf(int start, int count, const DisplayScale& scale) {
  std::vector<int> source;
  const int origin = scale.ToDisplay(start);
  for (int i = 0; i < count; ++i) {
    const int edge = scale.ToDisplay(start + i + 1) - origin;
    while (static_cast<int>(source.size()) < edge) source.push_back(i);
  }
  return source;
}
}  // namespace

Picture ScalePictureForDisplay(const Picture& picture, int left, int top, const DisplayScale& scale) {
  const std::vector<int> across = SourceOf(left, picture.width, scale), down = SourceOf(top, picture.height, scale);
  Picture out(static_cast<int>(across.size()), static_cast<int>(down.size()), 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.At(x, y) = picture.At(across[static_cast<size_t>(x)], down[static_cast<size_t>(y)]);
  return out;
}

void ScaleViewFrameForDisplay(const Picture& frame, const DisplayScale& scale, Picture& out) {
  const int pitch = scale.CellPitch();
  const int side = kImageSize * pitch;
  if (out.width != side || out.height != side) out = Picture(side, side, 0);
  std::vector<int> source(static_cast<size_t>(side));
  for (int d = 0; d < side; ++d)
    source[static_cast<size_t>(d)] = d / pitch * kCellPitch + d % pitch * kCellPitch / pitch;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      out.At(x, y) = frame.At(source[static_cast<size_t>(x)], source[static_cast<size_t>(y)]);
}

}  // namespace dotora
