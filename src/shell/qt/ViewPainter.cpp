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

const QImage& ViewFramePainter::Paint(const Editor& ed) {
  // The core draws the view with its overlays, the same for every shell.
  DrawViewFrame(ed, drawn_);
  // Colour words hold red in their low byte: the bytes of RGBX8888. They
  // are copied into the image kept from the last paint and turned into the
  // toolkit's native form in place, which it does fastest itself.
  if (frame_.width() != drawn_.width || frame_.height() != drawn_.height)
    frame_ = QImage(drawn_.width, drawn_.height, QImage::Format_RGBX8888);
  frame_.reinterpretAsFormat(QImage::Format_RGBX8888);
  for (int y = 0; y < drawn_.height; ++y)
    std::copy_n(&drawn_.At(0, y), drawn_.width, reinterpret_cast<ColourWord*>(frame_.scanLine(y)));
  frame_.convertTo(QImage::Format_RGB32);
  return frame_;
}

OverlayState CaptureOverlays(const Editor& ed) {
  return {CrossHairStart(ed.gesture.pointerCellX), CrossHairStart(ed.gesture.pointerCellY),
          MarqueeArea(ed.selection.marquee),       RubberBandArea(ed.gesture.rubberBand),
          BoxArea(ed.selection.floating),          ed.selection.marquee.kind,
          ed.selection.floating.revision};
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
  if (a.box != b.box || a.boxRevision != b.boxRevision) area |= a.box | b.box;
  return area.adjusted(-1, -1, 1, 1);
}

}  // namespace dotora
