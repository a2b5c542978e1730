#include "shell/qt/ViewWidget.h"

#include <QPainter>

namespace dotora {

ViewWidget::ViewWidget(QWidget* parent, Editor& ed) : QWidget(parent), ed_(ed) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  shown_ = CaptureOverlays(ed_);
  shownCells_ = ed_.document.image.Image();
}

void ViewWidget::SyncFromCore() {
  // The cells whose colour changed since they were last shown.
  QRect area;
  const Picture& cells = ed_.document.image.Image();
  for (int r = 0; r < kImageSize; ++r)
    for (int c = 0; c < kImageSize; ++c)
      if (cells.At(c, r) != shownCells_.At(c, r)) area |= QRect(CellStart(c), CellStart(r), kCellPitch, kCellPitch);
  shownCells_ = cells;
  const OverlayState now = CaptureOverlays(ed_);
  area |= ChangedOverlayArea(shown_, now);
  shown_ = now;
  if (!area.isEmpty()) update(area.translated(kViewBorder, kViewBorder));
}

void ViewWidget::paintEvent(QPaintEvent*) {
  const QImage& frame = painter_.Paint(ed_);
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(0, 0, width() - 1, height() - 1);
  p.drawImage(kViewBorder, kViewBorder, frame);
}

}  // namespace dotora
