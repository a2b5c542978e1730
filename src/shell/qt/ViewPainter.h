#pragma once
// The magnified view for the Qt widget: the core's view frame (image,
// cross-hair, inverting marquee and rubber band, floating box) as a QImage.
#include <QImage>
#include <QRect>

#include "model/Editor.h"
#include "pixels/IndexedImage.h"

namespace dotora {

// Draws the view and its overlays as a 256 x 256 RGB32 image, keeping its
// buffers from one paint to the next (the view is painted as the pointer
// moves).
class ViewFramePainter {
 public:
  const QImage& Paint(const Editor& ed);

 private:
  Picture drawn_;
  QImage frame_;
};

}  // namespace dotora
