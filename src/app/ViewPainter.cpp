/*
 * Paints the view into an image, layering the cross-hair, the inverting outlines and the floating
 * box over the working surface. CaptureOverlays records where those overlays stand, and
 * ChangedOverlayArea compares two such records to find the pixels to repaint. Its rectangles must
 * match what the Paint functions touch, so a change to an outline's size belongs in both places.
 */
#include "app/ViewPainter.h"

#include <QPainter>
#include <algorithm>

#include "app/Controls.h"

namespace dotora {

namespace {
const QColor kCrossHairColour(0xFF, 0x80, 0x80);  // the word 0x008080FF
const QColor kGridQColour(0xE0, 0xE0, 0xE0);

// The pen makes each drawn rectangle one pixel larger than its size: 9 x 258 and 258 x 9 pixels.
// The short sides fall at -1 and 256, just off the picture, so only the long lines show.
void PaintCrossHair(QPainter& p, const Editor& ed) {
  p.setPen(QPen(kCrossHairColour, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(ed.ShapeXLeft, -1, 8, 257);
  p.drawRect(-1, ed.ShapeYTop, 257, 8);
}

// The marquee and the rubber band invert the pixels under them.
void PaintInvertingOutlines(QPainter& p, const Editor& ed) {
  p.save();
  // XOR with white flips every colour bit: a cross-hair pixel 0xFF8080 becomes 0x007F7F. The
  // restore below keeps this mode from reaching the floating box.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setBrush(Qt::NoBrush);
  if (ed.Shape1.visible) {
    p.setPen(QPen(Qt::white, 0, Qt::DashDotLine));
    const QRect r(ed.Shape1.left, ed.Shape1.top, ed.Shape1.width - 1, ed.Shape1.height - 1);
    if (ed.Shape1.kind == kShapeEllipse) {
      p.drawEllipse(r);
    } else {
      p.drawRect(r);
    }
  }
  if (ed.Line1.visible) {
    p.setPen(QPen(Qt::white, 0, Qt::DotLine));
    p.drawLine(ed.Line1.x1, ed.Line1.y1, ed.Line1.x2, ed.Line1.y2);
  }
  p.restore();
}

void PaintFloatingBox(QPainter& p, const Editor& ed) {
  const FloatingBox& box = ed.PictureFlt;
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
  const int x0 = box.left + 3, y0 = box.top + 3;  // view pixel of cell (0, 0)
  // With box.left at -20, x0 is -17 and the first cell is 17 / 8 = 2, which starts at -1 and still
  // shows.
  const int firstI = std::max(0, (visible.left() - x0) / 8), lastI = std::min(box.cells.width - 1, (visible.right() - x0) / 8);
  const int firstJ = std::max(0, (visible.top() - y0) / 8), lastJ = std::min(box.cells.height - 1, (visible.bottom() - y0) / 8);
  for (int j = firstJ; j <= lastJ; ++j) {
    for (int i = firstI; i <= lastI; ++i) {
      const ColourWord c = box.cells.At(i, j);
      const int x = x0 + 8 * i, y = y0 + 8 * j;
      p.fillRect(x, y, 7, 7, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
      p.fillRect(x + 7, y, 1, 8, kGridQColour);
      p.fillRect(x, y + 7, 7, 1, kGridQColour);
    }
  }
}

QRect OutlineArea(const OverlayRect& r) { return r.visible ? QRect(r.left, r.top, r.width, r.height) : QRect(); }

// A QRect built from two points includes both, so a horizontal line still has an area one pixel
// high.
QRect LineArea(const LineOverlay& l) {
  if (!l.visible) return {};
  return QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)), QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2)));
}
}  // namespace

void PaintViewFrame(QImage& frame, const Editor& ed) {
  frame = SurfaceImage(ed.Picture1).convertToFormat(QImage::Format_RGB32);
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing, false);
  PaintCrossHair(p, ed);
  PaintInvertingOutlines(p, ed);
  PaintFloatingBox(p, ed);
}

// The box's cells are recorded by their buffer's address, so it is a new buffer that counts as a
// change of cells.
OverlayState CaptureOverlays(const Editor& ed) {
  return {ed.ShapeXLeft, ed.ShapeYTop, ed.Shape1, ed.Line1, ed.PictureFlt, ed.PictureFlt.cells.pixels.data()};
}

// Joins old and new places, so one repaint removes the overlay and draws it again. A cross-hair
// moving from 8 to 16 covers pixels 8 to 24, or 7 to 25 with the final margin.
QRect ChangedOverlayArea(const OverlayState& a, const OverlayState& b) {
  QRect area;
  if (a.shapeXLeft != b.shapeXLeft) area |= QRect(a.shapeXLeft, -1, 9, 258) | QRect(b.shapeXLeft, -1, 9, 258);
  if (a.shapeYTop != b.shapeYTop) area |= QRect(-1, a.shapeYTop, 258, 9) | QRect(-1, b.shapeYTop, 258, 9);
  auto sameRect = [](const OverlayRect& x, const OverlayRect& y) {
    return x.visible == y.visible && x.left == y.left && x.top == y.top && x.width == y.width && x.height == y.height;
  };
  if (!sameRect(a.shape1, b.shape1) || a.shape1.kind != b.shape1.kind)
    area |= OutlineArea(a.shape1) | OutlineArea(b.shape1);
  const auto& la = a.line1;
  const auto& lb = b.line1;
  if (la.visible != lb.visible || la.x1 != lb.x1 || la.y1 != lb.y1 || la.x2 != lb.x2 || la.y2 != lb.y2)
    area |= LineArea(la) | LineArea(lb);
  if (!sameRect(a.box, b.box) || a.boxCells != b.boxCells) area |= OutlineArea(a.box) | OutlineArea(b.box);
  return area.adjusted(-1, -1, 1, 1);
}

}  // namespace dotora
