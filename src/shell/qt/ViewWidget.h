#pragma once
// The magnified view on screen: paints the core's view and overlays and
// turns pointer events into the core's view and floating-box handlers.
#include <QImage>
#include <QWidget>
#include <functional>

#include "shell/qt/ViewPainter.h"
#include "image/Editor.h"

namespace dotora {

class ViewWidget : public QWidget {
 public:
  ViewWidget(QWidget* parent, Editor& ed);
  // Called after every handler: repaints what the handler changed.
  void SyncFromCore();
  std::function<void()> afterEvent;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Editor& ed_;
  ViewFramePainter painter_;
  OverlayState shown_;
  Picture shownCells_;  // the cells as last shown
};

}  // namespace dotora
