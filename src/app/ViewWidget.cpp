/*
 * Shows the view in a Qt widget and passes its mouse events to the editor as positions in the
 * drawing area. The handlers change editor state without asking for a repaint; SyncFromCore does
 * that, comparing the overlays with those it last saw. While DraggingBox is set, moves and
 * releases serve the box drag and do not reach the view's own handlers.
 */
#include "app/ViewWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/Controls.h"
#include "edit/Selection.h"
#include "tools/PointerDrawing.h"

namespace dotora {

namespace {
// The drawing area lies inside a 1-pixel border.
QPointF ViewPos(const QMouseEvent* e) { return e->position() - QPointF(1, 1); }
}  // namespace

ViewWidget::ViewWidget(QWidget* parent, Editor& ed) : QWidget(parent), ed_(ed) {
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent has to cover the whole widget with the
  // border and the frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
  shown_ = CaptureOverlays(ed_);
}

void ViewWidget::SyncFromCore() {
  const PixelRect d = ed_.Picture1.TakeDamage();
  QRect area = d.Empty() ? QRect() : QRect(d.left, d.top, d.right - d.left, d.bottom - d.top);
  const OverlayState now = CaptureOverlays(ed_);
  area |= ChangedOverlayArea(shown_, now);
  shown_ = now;
  // The area is in drawing-area pixels; the shift adds the border, so damage starting at (0, 0)
  // updates from (1, 1).
  if (!area.isEmpty()) update(area.translated(1, 1));
}

void ViewWidget::paintEvent(QPaintEvent*) {
  PaintViewFrame(frame_, ed_);
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(0, 0, width() - 1, height() - 1);
  p.drawImage(1, 1, frame_);
}

bool ViewWidget::OverBox(QPointF v) const {
  const FloatingBox& b = ed_.PictureFlt;
  return b.visible && v.x() >= b.left && v.x() < b.left + b.width && v.y() >= b.top && v.y() < b.top + b.height;
}

// The box has its own 1-pixel border: with its left at 5, x = 6 becomes 0 and a point on the
// border becomes -1.
QPointF ViewWidget::BoxPos(QPointF v) const {
  return v - QPointF(ed_.PictureFlt.left + 1, ed_.PictureFlt.top + 1);
}

void ViewWidget::mousePressEvent(QMouseEvent* e) {
  const QPointF v = ViewPos(e);
  const int button = ButtonValue(e->button()), shift = ShiftValue(e->modifiers());
  if (OverBox(v) && ed_.DraggingBox == kFalse) {
    const QPointF b = BoxPos(v);
    PictureFltMouseDown(ed_, button, shift, static_cast<float>(b.x()), static_cast<float>(b.y()));
  } else if (ed_.DraggingBox == kFalse) {
    Picture1MouseDown(ed_, button, shift, static_cast<float>(v.x()), static_cast<float>(v.y()));
  }
  if (afterEvent) afterEvent();
}

// Bare moves over the box are dropped, but with a button held they still reach the view, so a
// drawing drag can cross the box.
void ViewWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPointF v = ViewPos(e);
  if (ed_.DraggingBox != kFalse) {
    // The box follows the pointer over the box or the view, nowhere else.
    if (OverBox(v)) {
      const QPointF b = BoxPos(v);
      PictureFltDragOver(ed_, static_cast<float>(b.x()), static_cast<float>(b.y()));
    } else if (rect().contains(e->position().toPoint())) {
      Picture1DragOver(ed_, static_cast<float>(v.x()), static_cast<float>(v.y()));
    }
  } else if (!(OverBox(v) && e->buttons() == Qt::NoButton)) {
    Picture1MouseMove(ed_, HeldButtonsValue(e->buttons()), ShiftValue(e->modifiers()), static_cast<float>(v.x()),
                      static_cast<float>(v.y()));
  }
  if (afterEvent) afterEvent();
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF v = ViewPos(e);
  if (ed_.DraggingBox != kFalse) {
    // In a release event buttons() no longer includes the released one, so the drag lasts until
    // the last button is up.
    if (e->buttons() == Qt::NoButton) EndBoxDrag(ed_);
  } else {
    Picture1MouseUp(ed_, ButtonValue(e->button()), ShiftValue(e->modifiers()), static_cast<float>(v.x()),
                    static_cast<float>(v.y()));
  }
  if (afterEvent) afterEvent();
}

}  // namespace dotora
