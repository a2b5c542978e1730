#include "shell/qt/ViewPainter.h"

#include <algorithm>

#include "window/ViewFrame.h"

namespace dotora {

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

}  // namespace dotora
