/*
 * Turns a shape into row-by-row masks the size of its box and paints them on a surface. The
 * outline is derived from the filled area, so border and fill share one edge.
 */
#include "platform/ShapeRaster.h"

#include <algorithm>

namespace dotora {

std::vector<bool> ShapeArea(int kind, int width, int height) {
  // Negative sides become 0 before the multiplication, as the cast would turn them into huge
  // sizes.
  std::vector<bool> area(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), false);
  if (width <= 0 || height <= 0) return area;
  if (kind != kShapeEllipse) {
    area.assign(area.size(), true);
    return area;
  }
  const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
  // The 0.1 trims corners: at 3 x 3, a is 1.4 and a corner sums to 1.02, outside; with 1.5 it
  // would be 0.89, inside.
  const double a = width / 2.0 - 0.1, b = height / 2.0 - 0.1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = (x - cx) / a, dy = (y - cy) / b;
      area[static_cast<size_t>(y) * width + x] = dx * dx + dy * dy <= 1.0;
    }
  }
  return area;
}

std::vector<bool> ShapeOutline(int kind, int width, int height) {
  const std::vector<bool> area = ShapeArea(kind, width, height);
  std::vector<bool> outline(area.size(), false);
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && area[static_cast<size_t>(y) * width + x];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!inside(x, y)) continue;
      // Neighbours beyond the box count as outside, so area pixels on its edge are outline.
      outline[static_cast<size_t>(y) * width + x] =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
    }
  }
  return outline;
}

void DrawShape(Surface& surface, const ShapeSpec& shape) {
  const std::vector<bool> area = ShapeArea(shape.kind, shape.width, shape.height);
  const std::vector<bool> outline = ShapeOutline(shape.kind, shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const size_t i = static_cast<size_t>(y) * shape.width + x;
      // Outline pixels lie in the area too, so the border must be tested first.
      if (outline[i]) {
        surface.SetPixel(shape.left + x, shape.top + y, shape.border);
      } else if (area[i] && shape.fillStyle == kFillSolid) {
        surface.SetPixel(shape.left + x, shape.top + y, shape.fill);
      }
    }
  }
}

}  // namespace dotora
