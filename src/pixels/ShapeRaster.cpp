#include "pixels/ShapeRaster.h"

#include <algorithm>

namespace dotora {

std::vector<bool> ShapeArea(ShapeKind kind, int width, int height) {
  std::vector<bool> area(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), false);
  if (width <= 0 || height <= 0) return area;
  if (kind != ShapeKind::Ellipse) {
    area.assign(area.size(), true);
    return area;
  }
  // Pixel centres inside the inscribed ellipse, the boundary pulled in by
  // half a pixel of the smaller side so that small ellipses get round
  // corners (3 x 3 is a plus sign); the middle rows and columns always span
  // the box, so the ellipse touches all four sides at every size.
  const double a = width / 2.0, b = height / 2.0;
  const double limit = 1.0 - 1.0 / (2.0 * std::min(width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = (x + 0.5 - a) / a, dy = (y + 0.5 - b) / b;
      const bool middleRow = 2 * y + 1 == height || 2 * y + 2 == height || 2 * y == height;
      const bool middleColumn = 2 * x + 1 == width || 2 * x + 2 == width || 2 * x == width;
      area[static_cast<size_t>(y) * width + x] = middleRow || middleColumn || dx * dx + dy * dy <= limit;
    }
  }
  return area;
}

std::vector<bool> ShapeOutline(ShapeKind kind, int width, int height) {
  const std::vector<bool> area = ShapeArea(kind, width, height);
  std::vector<bool> outline(area.size(), false);
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && area[static_cast<size_t>(y) * width + x];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!inside(x, y)) continue;
      outline[static_cast<size_t>(y) * width + x] =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
    }
  }
  return outline;
}

void DrawShape(IndexedImage& image, const ShapeSpec& shape) {
  const std::vector<bool> area = ShapeArea(shape.kind, shape.width, shape.height);
  const std::vector<bool> outline = ShapeOutline(shape.kind, shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const size_t i = static_cast<size_t>(y) * shape.width + x;
      if (outline[i]) {
        image.SetPixel(shape.left + x, shape.top + y, shape.border);
      } else if (area[i] && shape.fillStyle == FillStyle::Solid) {
        image.SetPixel(shape.left + x, shape.top + y, shape.fill);
      }
    }
  }
}

}  // namespace dotora
