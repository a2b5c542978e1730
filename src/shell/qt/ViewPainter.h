#pragma once
// The magnified view for the Qt widget: the core's view frame (image,
// cross-hair, inverting marquee and rubber band, floating box) as a QImage,
// and which of its pixels an event changed.
#include <QImage>
#include <QRect>

#include "image/Editor.h"
#include "image/pixels/Surface.h"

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

// The overlays' state, to find what a handler changed.
struct OverlayState {
  int crossHairColumnLeft = 0, crossHairRowTop = 0;
  QRect marquee, rubberBand, box;  // view pixels; empty when not shown
  int marqueeKind = 0;
  std::uint32_t boxRevision = 0;  // the floating cells shown
};
OverlayState CaptureOverlays(const Editor& ed);
// The view pixels that differ between two overlay states.
QRect ChangedOverlayArea(const OverlayState& before, const OverlayState& after);

}  // namespace dotora
