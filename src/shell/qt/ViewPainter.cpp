#include "shell/qt/ViewPainter.h"

#include <algorithm>

#include "app/ViewFrame.h"

namespace dotora {

namespace {
QRect OutlineArea(const OverlayRect& r) { return r.visible ? QRect(r.left, r.top, r.width, r.height) : QRect(); }

QRect LineArea(const LineOverlay& l) {
  if (!l.visible) return {};
  return QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)), QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2)));
}
}  // namespace

void PaintViewFrame(QImage& frame, const Editor& ed) {
  // The core draws the view with its overlays, the same for every shell.
  const Picture picture = ViewFrame(ed);
  frame = QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                 picture.width * 4, QImage::Format_RGBX8888)
              .convertToFormat(QImage::Format_RGB32);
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
