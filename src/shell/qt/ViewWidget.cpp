/*
 * Paints the editor's view frame, inset by kViewBorder, inside a one-pixel black outline; the
 * opaque attribute stops Qt erasing the background first.
 */
#include "shell/qt/ViewWidget.h"

#include <QPainter>

namespace dotora {

ViewWidget::ViewWidget(QWidget* parent, Editor& ed) : QWidget(parent), ed_(ed) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ViewWidget::paintEvent(QPaintEvent*) {
  const QImage& frame = painter_.Paint(ed_);
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(0, 0, width() - 1, height() - 1);
  p.drawImage(kViewBorder, kViewBorder, frame);
}

}  // namespace dotora
