#include "shell/qt/ViewWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/qt/Controls.h"
#include "app/ViewPointer.h"

namespace dotora {

namespace {
// The drawing area lies inside the view's border.
QPointF ViewPos(const QMouseEvent* e) { return e->position() - QPointF(kViewBorder, kViewBorder); }
}  // namespace

ViewWidget::ViewWidget(QWidget* parent, Editor& ed) : QWidget(parent), ed_(ed) {
  setMouseTracking(true);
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

void ViewWidget::mousePressEvent(QMouseEvent* e) {
  const QPointF v = ViewPos(e);
  ViewAreaPress(ed_, ButtonValue(e->button()), ShiftValue(e->modifiers()), static_cast<float>(v.x()),
                static_cast<float>(v.y()));
  if (afterEvent) afterEvent();
}

void ViewWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPointF v = ViewPos(e);
  ViewAreaMove(ed_, HeldButtonsValue(e->buttons()), ShiftValue(e->modifiers()), static_cast<float>(v.x()),
               static_cast<float>(v.y()));
  if (afterEvent) afterEvent();
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF v = ViewPos(e);
  ViewAreaRelease(ed_, ButtonValue(e->button()), HeldButtonsValue(e->buttons()), ShiftValue(e->modifiers()),
                  static_cast<float>(v.x()), static_cast<float>(v.y()));
  if (afterEvent) afterEvent();
}

}  // namespace dotora
