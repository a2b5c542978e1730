#include "shell/qt/ViewPainter.h"

#include <algorithm>

#include "app/ViewFrame.h"

namespace dotora {

namespace {
QRect MarqueeArea(const Marquee& m) {
  if (!m.shown) return {};
  return QRect(MarqueeStart(m.cells.column), MarqueeStart(m.cells.row), MarqueeExtent(m.cells.columns),
               MarqueeExtent(m.cells.rows));
}

QRect RubberBandArea(const RubberBand& band) {
  if (!band.shown) return {};
  return QRect(QPoint(CellCentre(band.fromColumn), CellCentre(band.fromRow)),
               QPoint(CellCentre(band.toColumn), CellCentre(band.toRow)))
      .normalized();
}

QRect BoxArea(const Floating& f) {
  if (!f.shown) return {};
  return QRect(BoxStart(f.column), BoxStart(f.row), BoxExtent(f.cells.width), BoxExtent(f.cells.height));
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
  return {CrossHairStart(ed.gesture.pointerCellX),  CrossHairStart(ed.gesture.pointerCellY),
          MarqueeArea(ed.selection.marquee),        RubberBandArea(ed.gesture.rubberBand),
          BoxArea(ed.selection.floating),           ed.selection.marquee.kind,
          ed.selection.floating.cells.pixels.data()};
}

QRect ChangedOverlayArea(const OverlayState& a, const OverlayState& b) {
  QRect area;
  auto columnBand = [](int left) { return QRect(left, -1, kCrossHairWidth, kCrossHairLength); };
  auto rowBand = [](int top) { return QRect(-1, top, kCrossHairLength, kCrossHairWidth); };
  if (a.crossHairColumnLeft != b.crossHairColumnLeft)
    area |= columnBand(a.crossHairColumnLeft) | columnBand(b.crossHairColumnLeft);
  if (a.crossHairRowTop != b.crossHairRowTop) area |= rowBand(a.crossHairRowTop) | rowBand(b.crossHairRowTop);
  if (a.marquee != b.marquee || a.marqueeKind != b.marqueeKind) area |= a.marquee | b.marquee;
  if (a.rubberBand != b.rubberBand) area |= a.rubberBand | b.rubberBand;
  if (a.box != b.box || a.boxCells != b.boxCells) area |= a.box | b.box;
  return area.adjusted(-1, -1, 1, 1);
}

}  // namespace dotora
