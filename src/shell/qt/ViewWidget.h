#pragma once
// The magnified view on screen: paints the core's view and overlays.
#include <QImage>
#include <QWidget>

#include "shell/qt/ViewPainter.h"
#include "model/Editor.h"

namespace dotora {

class ViewWidget : public QWidget {
 public:
  ViewWidget(QWidget* parent, Editor& ed);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Editor& ed_;
  ViewFramePainter painter_;
};

}  // namespace dotora
