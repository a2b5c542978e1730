#include "window/ViewFrame.h"

#include <algorithm>
#include <cstdlib>

#include "pixels/LineWalk.h"
#include "pixels/ShapeRaster.h"

namespace dotora {

namespace {
constexpr ColourWord kBoxBorder = kBlack;

void Put(Picture& p, int x, int y, ColourWord c) {
  if (p.Contains(x, y)) p.At(x, y) = c;
}

void Invert(Picture& p, int x, int y) {
  if (p.Contains(x, y)) p.At(x, y) ^= 0x00FFFFFFu;
}

// The pixels of a closed rectangle outline, clockwise from its top-left.
std::vector<std::pair<int, int>> RectanglePath(int left, int top, int right, int bottom) {
  std::vector<std::pair<int, int>> path;
  for (int x = left; x < right; ++x) path.emplace_back(x, top);
  for (int y = top; y < bottom; ++y) path.emplace_back(right, y);
  for (int x = right; x > left; --x) path.emplace_back(x, bottom);
  for (int y = bottom; y > top; --y) path.emplace_back(left, y);
  return path;
}

// Inverts every pixel of the path that a dash pattern (on, off, ...) marks.
void InvertDashed(Picture& p, const std::vector<std::pair<int, int>>& path, std::initializer_list<int> pattern) {
  int period = 0;
  for (int n : pattern) period += n;
  for (size_t i = 0; i < path.size(); ++i) {
    int at = static_cast<int>(i % static_cast<size_t>(period));
    bool on = true;
    for (int n : pattern) {
      if (at < n) break;
      at -= n;
      on = !on;
    }
    if (on) Invert(p, path[i].first, path[i].second);
  }
}

void PaintCrossHair(Picture& p, const Editor& ed) {
  for (int t = 0; t < kViewSize; ++t) {
    Put(p, CrossHairStart(ed.gesture.pointerCell.column), t, kCrossHairColour);
    Put(p, CrossHairStart(ed.gesture.pointerCell.column) + kCrossHairWidth - 1, t, kCrossHairColour);
    Put(p, t, CrossHairStart(ed.gesture.pointerCell.row), kCrossHairColour);
    Put(p, t, CrossHairStart(ed.gesture.pointerCell.row) + kCrossHairWidth - 1, kCrossHairColour);
  }
}

void PaintOutline(Picture& p, const Outline& m) {
  if (!m.shown) return;
  const int left = OutlineStart(m.cells.column), top = OutlineStart(m.cells.row);
  const int width = MarqueeExtent(m.cells.columns), height = MarqueeExtent(m.cells.rows);
  if (m.kind == ShapeKind::Ellipse) {
    const std::vector<bool> outline = ShapeOutline(ShapeKind::Ellipse, width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (outline[static_cast<size_t>(y) * width + x] && (x + y) % 9 < 7) Invert(p, left + x, top + y);
    return;
  }
  InvertDashed(p, RectanglePath(left, top, left + width - 1, top + height - 1), {4, 2, 1, 2});
}

void PaintRubberBand(Picture& p, const Editor& ed) {
  const RubberBand& band = ed.gesture.rubberBand;
  if (!band.shown) return;
  // From the middle of one cell to the middle of the other.
  const int x1 = CellCentre(band.fromColumn), y1 = CellCentre(band.fromRow);
  const int x2 = CellCentre(band.toColumn), y2 = CellCentre(band.toRow);
  std::vector<std::pair<int, int>> path;
  WalkLine(x1, y1, x2, y2, /*withEnd=*/true, [&path](int x, int y) { path.emplace_back(x, y); });
  InvertDashed(p, path, {1, 2});
}

void PaintFloatingBox(Picture& p, const Editor& ed, ColourWord key) {
  const Floating& floating = ed.selection.floating;
  if (!floating.shown) return;
  const int columns = floating.Columns(), rows = floating.Rows();
  const int boxLeft = OutlineStart(floating.column), boxTop = OutlineStart(floating.row);
  const int boxWidth = BoxExtent(columns), boxHeight = BoxExtent(rows);
  const int left = std::max(boxLeft, 0), top = std::max(boxTop, 0);
  const int right = std::min(boxLeft + boxWidth, kViewSize), bottom = std::min(boxTop + boxHeight, kViewSize);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) p.At(x, y) = kWhite;
  for (const auto& [x, y] : RectanglePath(boxLeft, boxTop, boxLeft + boxWidth - 1, boxTop + boxHeight - 1))
    Put(p, x, y, kBoxBorder);
  // Only the cells that fall inside the view are drawn, so a huge pasted
  // picture costs what the view shows.
  const int x0 = FirstCellPixelOfBox(boxLeft), y0 = FirstCellPixelOfBox(boxTop);
  const int square = CellEnd(0) + 1;
  const int firstI = std::max(0, (left - x0) / kCellPitch),
            lastI = std::min(columns - 1, (right - x0) / kCellPitch);
  const int firstJ = std::max(0, (top - y0) / kCellPitch),
            lastJ = std::min(rows - 1, (bottom - y0) / kCellPitch);
  // Lifted cells show their indices' colours (the key the desktop's colour
  // of the moment), a pasted picture its own.
  const ShownColours shown = ColoursShownWith(key);
  const bool pasted = floating.pasted.width > 0;
  for (int j = firstJ; j <= lastJ; ++j) {
    for (int i = firstI; i <= lastI; ++i) {
      const ColourWord c = pasted ? floating.pasted.At(i, j) : shown[floating.cells.At(i, j)];
      const int cx = x0 + CellStart(i), cy = y0 + CellStart(j);
      for (int y = 0; y < kCellPitch; ++y)
        for (int x = 0; x < kCellPitch; ++x) Put(p, cx + x, cy + y, x < square && y < square ? c : kGridColour);
    }
  }
}

// Each cell a 7 x 7 square of its colour, with the light grey grid line
// after it on the right and below. A row of cells is drawn once as one
// view row and copied to the square's other rows; the frame's storage is
// reused, so a shell drawing at the pointer's pace allocates nothing.
void DrawCellsAndGrid(const IndexedImage& image, ColourWord key, Picture& frame) {
  const ShownColours colours = ColoursShownWith(key);
  const IndexedPicture& cells = image.Snapshot();
  frame.width = frame.height = kViewSize;
  frame.pixels.resize(static_cast<size_t>(kViewSize) * kViewSize);
  const int square = CellEnd(0) + 1;
  for (int r = 0; r < kImageSize; ++r) {
    ColourWord* const first = &frame.At(0, CellStart(r));
    for (int c = 0; c < kImageSize; ++c) {
      std::fill_n(first + CellStart(c), square, colours[cells.At(c, r)]);
      first[GridLineOf(c)] = kGridColour;
    }
    for (int y = 1; y < square; ++y) std::copy_n(first, kViewSize, &frame.At(0, CellStart(r) + y));
    std::fill_n(&frame.At(0, GridLineOf(r)), kViewSize, kGridColour);
  }
}
}  // namespace

void DrawViewFrame(const Editor& ed, ColourWord key, Picture& frame) {
  DrawCellsAndGrid(ed.document.image, key, frame);
  PaintCrossHair(frame, ed);
  PaintOutline(frame, ed.selection.marquee);
  PaintOutline(frame, ed.gesture.shapePreview);
  PaintRubberBand(frame, ed);
  PaintFloatingBox(frame, ed, key);
}

Picture ViewFrame(const Editor& ed, ColourWord key) {
  Picture frame;
  DrawViewFrame(ed, key, frame);
  return frame;
}

Picture PreviewFrame(const Document& document, ColourWord key) { return document.image.Image(key); }

}  // namespace dotora
