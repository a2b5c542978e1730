/*
 * Keeps a picture as palette indices plus one key index and draws on it. Colours coming in pass
 * through IndexOfColour; for showing and for flood fill, ColoursShownWith turns indices back into
 * colours. The drawing steps write straight into cells_ and clip to its bounds. The key's colour
 * is an argument wherever it matters and is never stored, so key cells follow a new desktop colour
 * without being rewritten. Snapshot and AssignPicture carry the cells out and back in.
 */
#include "pixels/IndexedImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "pixels/LineWalk.h"

namespace dotora {

void PixelRect::Unite(const PixelRect& other) {
  // An empty rectangle adds nothing, wherever it lies; without these two checks a default 0, 0, 0,
  // 0 would stretch the union to the origin.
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

// nearbyint follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

namespace {
// The palette index of a colour; none for a colour outside the palette.
std::optional<PaletteIndex> IndexInPalette(ColourWord colour) {
  const auto found = std::find(kPaletteColours.begin(), kPaletteColours.end(), colour);
  if (found == kPaletteColours.end()) return std::nullopt;
  return static_cast<PaletteIndex>(found - kPaletteColours.begin());
}

}  // namespace

ColourWord WordOf(PaletteIndex index) {
  return index < kPaletteSize ? kPaletteColours[index] : kDesktopColourWord;
}

PaletteIndex IndexOfColour(ColourWord colour, ColourWord key) {
  // The exact match must come first: light grey C0C0C0 is a palette colour, yet ReducedColour
  // would turn it white. The key comes second, so a desktop colour that is also in the palette is
  // stored as that palette colour.
  if (const auto index = IndexInPalette(colour)) return *index;
  if (colour == key) return kKeyIndex;
  return IndexInPalette(ReducedColour(colour)).value_or(kKeyIndex);  // every reduced colour is a palette colour
}

ShownColours ColoursShownWith(ColourWord key) {
  ShownColours colours{};
  std::copy(kPaletteColours.begin(), kPaletteColours.end(), colours.begin());
  colours[kKeyIndex] = key;
  return colours;
}

IndexedImage::IndexedImage(int width, int height, PaletteIndex background)
    : cells_(width, height, background), background_(background) {}

std::int32_t IndexedImage::ReadPixel(int x, int y, ColourWord key) const {
  if (!cells_.Contains(x, y)) return -1;
  const PaletteIndex index = cells_.At(x, y);
  return static_cast<std::int32_t>(index < kPaletteSize ? kPaletteColours[index] : key);
}

void IndexedImage::SetPixel(int x, int y, PaletteIndex index) {
  if (!cells_.Contains(x, y)) return;
  cells_.At(x, y) = index;
}

void IndexedImage::Line(int x1, int y1, int x2, int y2, PaletteIndex c) {
  if (y1 == y2 && x1 != x2) {
    // Horizontal: one run, the end point left out.
    if (y1 < 0 || y1 >= cells_.height) return;
    // The end point is dropped on whichever side it lies: from 5 to 2 fills columns 3 to 5, and
    // from 2 to 5 fills 2 to 4.
    const int from = std::max(std::min(x1, x2 + (x2 < x1 ? 1 : 0)), 0);
    const int to = std::min(std::max(x1, x2 - (x2 > x1 ? 1 : 0)), cells_.width - 1);
    // A run wholly outside the picture is clipped to from > to, which would make the count zero or
    // negative.
    if (from <= to) std::fill_n(&cells_.At(from, y1), to - from + 1, c);
    return;
  }
  if (x1 == x2 && y1 != y2) {
    // Vertical: the same, down a column.
    if (x1 < 0 || x1 >= cells_.width) return;
    const int from = std::max(std::min(y1, y2 + (y2 < y1 ? 1 : 0)), 0);
    const int to = std::min(std::max(y1, y2 - (y2 > y1 ? 1 : 0)), cells_.height - 1);
    for (int y = from; y <= to; ++y) cells_.At(x1, y) = c;
    return;
  }
  // Slanted lines are clipped point by point, so a line starting outside keeps the same path
  // inside. Equal end points also come here and draw nothing.
  WalkLine(x1, y1, x2, y2, /*withEnd=*/false, [&](int x, int y) {
    if (cells_.Contains(x, y)) cells_.At(x, y) = c;
  });
}

void IndexedImage::FilledBox(double x1, double y1, double x2, double y2, PaletteIndex c) {
  int left = RoundHalfEven(x1), top = RoundHalfEven(y1);
  int right = RoundHalfEven(x2), bottom = RoundHalfEven(y2);
  // Corners may come in either order; they are sorted before clipping because each limit applies
  // to one particular side.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, cells_.width - 1);
  bottom = std::min(bottom, cells_.height - 1);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    std::fill_n(&cells_.At(left, y), right - left + 1, c);
  }
}

void IndexedImage::StretchCopy(const Picture& source, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                               ColourWord key) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Source column for each target column, sampled at the target pixel's centre.
  std::vector<int> column(static_cast<size_t>(w));
  for (int i = 0; i < w; ++i) {
    // Works in half pixels to stay in whole numbers: 4 source columns shrunk to 2 sample columns 1
    // and 3, while 2 stretched to 4 give 0, 0, 1, 1.
    column[i] = sx + static_cast<int>((static_cast<std::int64_t>(2 * i + 1) * sw) / (2 * w));
  }
  for (int j = 0; j < h; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= cells_.height) continue;
    const int srcY = sy + static_cast<int>((static_cast<std::int64_t>(2 * j + 1) * sh) / (2 * h));
    if (srcY < 0 || srcY >= source.height) continue;
    for (int i = 0; i < w; ++i) {
      const int tx = x + i;
      const int srcX = column[i];
      // A target or source position outside its picture is skipped, and the cell there keeps what
      // it held.
      if (tx < 0 || tx >= cells_.width || srcX < 0 || srcX >= source.width) continue;
      cells_.At(tx, ty) = IndexOfColour(source.At(srcX, srcY), key);
    }
  }
}

void IndexedImage::StretchCopy(const Picture& source, int x, int y, int w, int h, ColourWord key) {
  StretchCopy(source, x, y, w, h, 0, 0, source.width, source.height, key);
}

void IndexedImage::StretchCopy(const Picture& source, int x, int y, ColourWord key) {
  StretchCopy(source, x, y, source.width, source.height, key);
}

void IndexedImage::LayCells(const IndexedPicture& cells, int x, int y) {
  // Starting at -y and -x skips the cells that would land before the first row or column: with x =
  // -3, source column 3 lands on column 0.
  for (int j = std::max(0, -y); j < cells.height && y + j < cells_.height; ++j)
    for (int i = std::max(0, -x); i < cells.width && x + i < cells_.width; ++i) cells_.At(x + i, y + j) = cells.At(i, j);
}

void IndexedImage::Clear() { std::fill(cells_.pixels.begin(), cells_.pixels.end(), background_); }

void IndexedImage::AssignPicture(std::optional<IndexedPicture> cells) {
  // Records whether cells were given, not what they hold. Clear and the drawing steps leave this
  // flag alone.
  hasPicture_ = cells.has_value();
  if (!cells) {
    Clear();
    return;
  }
  // The cells are laid at the top-left; the rest shows the background.
  Clear();
  for (int y = 0; y < std::min(cells->height, cells_.height); ++y)
    for (int x = 0; x < std::min(cells->width, cells_.width); ++x) cells_.At(x, y) = cells->At(x, y);
}

bool IndexedImage::FloodFill(int x, int y, PaletteIndex fill, ColourWord key) {
  if (!cells_.Contains(x, y)) return false;
  // Cells join by the colour they show: with a desktop of a palette colour,
  // key cells and cells of that colour are one region.
  const ShownColours shown = ColoursShownWith(key);
  const ColourWord target = shown[cells_.At(x, y)];
  // Also what lets the loop end: if filled cells still showed the target colour, they would join
  // again without end. The stored indices stay as they are, so key cells remain key.
  if (target == shown[fill]) return true;
  const auto joins = [&](int px, int py) { return shown[cells_.At(px, py)] == target; };
  // Scanline fill over 4-connected neighbours of exactly the target colour.
  std::vector<std::pair<int, int>> pending{{x, y}};
  while (!pending.empty()) {
    auto [px, py] = pending.back();
    pending.pop_back();
    // A cell can be queued more than once, from neighbouring cells or rows, and may have been
    // filled since.
    if (!joins(px, py)) continue;
    int left = px, right = px;
    while (left > 0 && joins(left - 1, py)) --left;
    while (right + 1 < cells_.width && joins(right + 1, py)) ++right;
    // Each cell of the run queues its matching neighbours above and below; the run to either side
    // is found when they are taken off the list.
    for (int i = left; i <= right; ++i) {
      cells_.At(i, py) = fill;
      if (py > 0 && joins(i, py - 1)) pending.emplace_back(i, py - 1);
      if (py + 1 < cells_.height && joins(i, py + 1)) pending.emplace_back(i, py + 1);
    }
  }
  return true;
}

Picture IndexedImage::Image(ColourWord key) const {
  const ShownColours colours = ColoursShownWith(key);
  Picture picture(cells_.width, cells_.height, kWhite);
  // The table has one entry for each palette index and one for the key, and the lookup has no
  // range check, so no cell may hold an index above kKeyIndex.
  for (size_t i = 0; i < cells_.pixels.size(); ++i) picture.pixels[i] = colours[cells_.pixels[i]];
  return picture;
}

}  // namespace dotora
