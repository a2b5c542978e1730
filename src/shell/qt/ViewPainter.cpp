#include "shell/qt/ViewPainter.h"

#include <QPainter>
#include <algorithm>

#include "shell/qt/Controls.h"

namespace dotora {

namespace {
const QColor kCrossHairColour(0xFF, 0x80, 0x80);  // the word 0x008080FF
const QColor kGridQColour(0xE0, 0xE0, 0xE0);

void PaintCrossHair(QPainter& p, const Editor& ed) {
  p.setPen(QPen(kCrossHairColour, 0));
  p.setBrush(Qt::NoBrush);
  // Outlines of a 1-pixel pen: the rectangle's size is one less than its extent.
  p.drawRect(ed.crossHairColumnLeft, -1, kCrossHairWidth - 1, kCrossHairLength - 1);
  p.drawRect(-1, ed.crossHairRowTop, kCrossHairLength - 1, kCrossHairWidth - 1);
}

// The marquee and the rubber band invert the pixels under them.
void PaintInvertingOutlines(QPainter& p, const Editor& ed) {
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setBrush(Qt::NoBrush);
  if (ed.marquee.visible) {
    p.setPen(QPen(Qt::white, 0, Qt::DashDotLine));
    const QRect r(ed.marquee.left, ed.marquee.top, ed.marquee.width - 1, ed.marquee.height - 1);
    if (ed.marquee.kind == kShapeEllipse) {
      p.drawEllipse(r);
    } else {
      p.drawRect(r);
    }
  }
  if (ed.rubberBand.visible) {
    p.setPen(QPen(Qt::white, 0, Qt::DotLine));
    p.drawLine(ed.rubberBand.x1, ed.rubberBand.y1, ed.rubberBand.x2, ed.rubberBand.y2);
  }
  p.restore();
}

void PaintFloatingBox(QPainter& p, const Editor& ed) {
  const FloatingBox& box = ed.floatingBox;
  if (!box.visible) return;
  const QRect outer(box.left, box.top, box.width, box.height);
  const QRect visible = outer.intersected(QRect(0, 0, kViewSize, kViewSize));
  if (visible.isEmpty()) return;
  p.fillRect(visible, Qt::white);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(outer.adjusted(0, 0, -1, -1));
  // Only the cells that fall inside the view are drawn, so a huge pasted
  // picture costs what the view shows.
  const int x0 = FirstCellPixelOfBox(box.left), y0 = FirstCellPixelOfBox(box.top);  // view pixel of cell (0, 0)
  const int firstI = std::max(0, (visible.left() - x0) / kCellPitch);
  const int lastI = std::min(box.cells.width - 1, (visible.right() - x0) / kCellPitch);
  const int firstJ = std::max(0, (visible.top() - y0) / kCellPitch);
  const int lastJ = std::min(box.cells.height - 1, (visible.bottom() - y0) / kCellPitch);
  for (int j = firstJ; j <= lastJ; ++j) {
    for (int i = firstI; i <= lastI; ++i) {
      const ColourWord c = box.cells.At(i, j);
      // Each floating cell covers the view pixels of the image cell under
      // it, grid line included.
      const int x = x0 + CellStart(i), y = y0 + CellStart(j);
      const int square = CellEnd(0) + 1;
      p.fillRect(x, y, square, square, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
      p.fillRect(x + square, y, 1, kCellPitch, kGridQColour);
      p.fillRect(x, y + square, square, 1, kGridQColour);
    }
  }
}

QRect OutlineArea(const OverlayRect& r) { return r.visible ? QRect(r.left, r.top, r.width, r.height) : QRect(); }

QRect LineArea(const LineOverlay& l) {
  if (!l.visible) return {};
  return QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)), QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2)));
}
}  // namespace

void PaintViewFrame(QImage& frame, const Editor& ed) {
  frame = SurfaceImage(ed.view).convertToFormat(QImage::Format_RGB32);
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing, false);
  PaintCrossHair(p, ed);
  PaintInvertingOutlines(p, ed);
  PaintFloatingBox(p, ed);
}

OverlayState CaptureOverlays(const Editor& ed) {
  return {ed.crossHairColumnLeft, ed.crossHairRowTop, ed.marquee, ed.rubberBand, ed.floatingBox, ed.floatingBox.cells.pixels.data()};
}

QRect ChangedOverlayArea(const OverlayState& a, const OverlayState& b) {
  QRect area;
  auto columnBand = [](int left) { return QRect(left, -1, kCrossHairWidth, kCrossHairLength); };
  auto rowBand = [](int top) { return QRect(-1, top, kCrossHairLength, kCrossHairWidth); };
  if (a.crossHairColumnLeft != b.crossHairColumnLeft)
    area |= columnBand(a.crossHairColumnLeft) | columnBand(b.crossHairColumnLeft);
  if (a.crossHairRowTop != b.crossHairRowTop) area |= rowBand(a.crossHairRowTop) | rowBand(b.crossHairRowTop);
  auto sameRect = [](const OverlayRect& x, const OverlayRect& y) {
    return x.visible == y.visible && x.left == y.left && x.top == y.top && x.width == y.width && x.height == y.height;
  };
  if (!sameRect(a.marquee, b.marquee) || a.marquee.kind != b.marquee.kind)
    area |= OutlineArea(a.marquee) | OutlineArea(b.marquee);
  const auto& la = a.rubberBand;
  const auto& lb = b.rubberBand;
  if (la.visible != lb.visible || la.x1 != lb.x1 || la.y1 != lb.y1 || la.x2 != lb.x2 || la.y2 != lb.y2)
    area |= LineArea(la) | LineArea(lb);
  if (!sameRect(a.box, b.box) || a.boxCells != b.boxCells) area |= OutlineArea(a.box) | OutlineArea(b.box);
  return area.adjusted(-1, -1, 1, 1);
}

}  // namespace dotora
