/*
 * Holds an image of colour words and the operations that draw on it. Colours passed to the drawing
 * methods go through Rendered before they are stored, while pictures are copied word for word.
 * Each operation clips itself to the image, so callers may pass coordinates outside it. The stored
 * pixels do not follow a later change of the system colours; only a surface that keeps no image
 * resolves its background afresh at each read.
 */
#include "image/pixels/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace dotora {

// Empty rectangles are left out, since the default (0, 0, 0, 0) would otherwise drag the union to
// the origin. Uniting (5, 5, 8, 8) with (10, 2, 12, 4) gives (5, 2, 12, 8).
void PixelRect::Unite(const PixelRect& other) {
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

// nearbyint follows the current rounding mode; under the default one 2.5 becomes 2 and 3.5 becomes
// 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

Surface::Surface(int width, int height, ColourWord background, const SystemColours* system, bool keepsImage)
    : background_(background), system_(system), keepsImage_(keepsImage) {
  // Built in the body because image_ is declared before system_, which Rendered reads. The system
  // pointer is kept as given, so its target must outlive the surface.
  image_ = Picture(width, height, Rendered(background));
}

std::int32_t Surface::ReadPixel(int x, int y) const {
  if (!image_.Contains(x, y)) return -1;
  if (!keepsImage_) return static_cast<std::int32_t>(Rendered(background_));
  return static_cast<std::int32_t>(image_.At(x, y));
}

void Surface::SetPixel(int x, int y, ColourWord colour) {
  if (!image_.Contains(x, y)) return;
  image_.At(x, y) = Rendered(colour);
}

void Surface::Line(int x1, int y1, int x2, int y2, ColourWord colour) {
  const ColourWord c = Rendered(colour);
  if (y1 == y2 && x1 != x2) {
    // Horizontal: one run, the end point left out.
    if (y1 < 0 || y1 >= image_.height) return;
    // The end point is pulled in by one towards the start before clipping. From 2 to 5 this covers
    // 2, 3, 4; from 5 to 2 it covers 3, 4, 5.
    const int from = std::max(std::min(x1, x2 + (x2 < x1 ? 1 : 0)), 0);
    const int to = std::min(std::max(x1, x2 - (x2 > x1 ? 1 : 0)), image_.width - 1);
    if (from <= to) std::fill_n(&image_.At(from, y1), to - from + 1, c);
    return;
  }
  if (x1 == x2 && y1 != y2) {
    // Vertical: the same, down a column.
    if (x1 < 0 || x1 >= image_.width) return;
    const int from = std::max(std::min(y1, y2 + (y2 < y1 ? 1 : 0)), 0);
    const int to = std::min(std::max(y1, y2 - (y2 > y1 ? 1 : 0)), image_.height - 1);
    for (int y = from; y <= to; ++y) image_.At(x1, y) = c;
    return;
  }
  // Bresenham's method for sloped lines; equal end points draw nothing. (0, 0) to (3, 1) sets (0,
  // 0), (1, 0) and (2, 1).
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    // Points outside are stepped through rather than clipped beforehand, so the visible part keeps
    // the exact course of the whole line.
    if (image_.Contains(x, y)) image_.At(x, y) = c;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Surface::FilledBox(double x1, double y1, double x2, double y2, ColourWord colour) {
  int left = RoundHalfEven(x1), top = RoundHalfEven(y1);
  int right = RoundHalfEven(x2), bottom = RoundHalfEven(y2);
  // Corners are put in order before clipping, so they may come in any order. Both ends count: 0.5
  // to 2.5 rounds to 0 to 2, three pixels.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width - 1);
  bottom = std::min(bottom, image_.height - 1);
  if (left > right || top > bottom) return;
  const ColourWord c = Rendered(colour);
  for (int y = top; y <= bottom; ++y) {
    std::fill_n(&image_.At(left, y), right - left + 1, c);
  }
}

void Surface::StretchCopy(const Picture& source, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  if (&source == &image_) {
    const Picture copy = source;  // copying onto itself reads the old pixels
    StretchCopy(copy, x, y, w, h, sx, sy, sw, sh);
    return;
  }
  // Source column for each target column, sampled at the target pixel's centre.
  std::vector<int> column(static_cast<size_t>(w));
  // Columns never decrease from left to right, so the first and last are enough to tell whether
  // all lie inside the source.
  for (int i = 0; i < w; ++i) {
    // Stretching 2 columns to 4 picks 0, 0, 1, 1; shrinking 4 to 2 picks 1, 3. The product is
    // taken in 64 bits so it cannot overflow.
    column[i] = sx + static_cast<int>((static_cast<std::int64_t>(2 * i + 1) * sw) / (2 * w));
  }
  // Every target column and source column inside: no checks per pixel.
  const bool inside = x >= 0 && x + w <= image_.width && column.front() >= 0 && column.back() < source.width;
  // No accepted source row is -1, so previousTy is used only after a row has been copied.
  int previousSrcY = -1, previousTy = -1;
  const bool wholeRows = x == 0 && w == image_.width;
  for (int j = 0; j < h; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= image_.height) continue;
    const int srcY = sy + static_cast<int>((static_cast<std::int64_t>(2 * j + 1) * sh) / (2 * h));
    // Target rows with no source row keep their old pixels.
    if (srcY < 0 || srcY >= source.height) continue;
    if (wholeRows && srcY == previousSrcY) {
      // A magnified row repeats the row above it.
      std::copy_n(&image_.pixels[static_cast<size_t>(previousTy) * image_.width], image_.width,
                  &image_.pixels[static_cast<size_t>(ty) * image_.width]);
      previousTy = ty;
      continue;
    }
    previousSrcY = srcY;
    previousTy = ty;
    const ColourWord* srcRow = &source.pixels[static_cast<size_t>(srcY) * source.width];
    ColourWord* dstRow = &image_.pixels[static_cast<size_t>(ty) * image_.width];
    if (inside) {
      for (int i = 0; i < w; ++i) dstRow[x + i] = srcRow[column[i]];
      continue;
    }
    for (int i = 0; i < w; ++i) {
      const int tx = x + i;
      const int srcX = column[i];
      if (tx < 0 || tx >= image_.width || srcX < 0 || srcX >= source.width) continue;
      dstRow[tx] = srcRow[srcX];
    }
  }
}

void Surface::StretchCopy(const Picture& source, int x, int y, int w, int h) {
  StretchCopy(source, x, y, w, h, 0, 0, source.width, source.height);
}

void Surface::StretchCopy(const Picture& source, int x, int y) {
  StretchCopy(source, x, y, source.width, source.height);
}

void Surface::Clear() { std::fill(image_.pixels.begin(), image_.pixels.end(), Rendered(background_)); }

// With autoSize the picture's size and storage replace the image's; otherwise the size stays and
// StretchCopy clips what does not fit.
void Surface::AssignPicture(std::optional<Picture> picture, bool autoSize) {
  hasPicture_ = picture.has_value();
  if (!picture) {
    Clear();
    return;
  }
  if (autoSize) {
    image_ = std::move(*picture);
  } else {
    // The picture is drawn at the top-left; the rest shows the background.
    Clear();
    StretchCopy(*picture, 0, 0);
  }
}

bool Surface::FloodFill(int x, int y, ColourWord colour) {
  if (!image_.Contains(x, y)) return false;
  const ColourWord target = image_.At(x, y);
  const ColourWord fill = Rendered(colour);
  // Needed for the loop to end: if the two were equal, filled pixels would still match the target
  // and be queued again forever.
  if (target == fill) return true;
  // Scanline fill over 4-connected neighbours of exactly the target colour.
  std::vector<std::pair<int, int>> pending{{x, y}};
  while (!pending.empty()) {
    auto [px, py] = pending.back();
    pending.pop_back();
    // A pixel can be queued several times before it is reached, and an earlier run may have filled
    // it since.
    if (image_.At(px, py) != target) continue;
    int left = px, right = px;
    while (left > 0 && image_.At(left - 1, py) == target) --left;
    while (right + 1 < image_.width && image_.At(right + 1, py) == target) ++right;
    // Every matching neighbour above and below is queued; the first one taken fills its whole run,
    // and the rest are then skipped above.
    for (int i = left; i <= right; ++i) {
      image_.At(i, py) = fill;
      if (py > 0 && image_.At(i, py - 1) == target) pending.emplace_back(i, py - 1);
      if (py + 1 < image_.height && image_.At(i, py + 1) == target) pending.emplace_back(i, py + 1);
    }
  }
  return true;
}

}  // namespace dotora
