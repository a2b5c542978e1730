#pragma once
// Bresenham's walk along a line of whole points, the one rule both the
// picture's lines and the view's rubber band follow.
#include <cstdlib>

namespace dotora {

// Calls visit(x, y) for each point from (x1, y1) towards (x2, y2), in
// order, the end point itself only when `withEnd`.
template <class Visit>
void WalkLine(int x1, int y1, int x2, int y2, bool withEnd, Visit&& visit) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    visit(x, y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
  if (withEnd) visit(x2, y2);
}

}  // namespace dotora
