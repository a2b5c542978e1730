#include "edit/Transform.h"

#include <functional>

#include "edit/Undo.h"
#include "image/View.h"

namespace dotora {

namespace {
// Rebuilds the image pixel by pixel, reading each new pixel from where the
// mapping says it came from in the image as it was.
void TransformImage(Editor& ed, const std::function<std::pair<int, int>(int, int)>& source) {
  SaveUndo(ed);
  const Picture before = ed.document.image.Snapshot();
  for (int y = 0; y < kImageSize; ++y) {
    for (int x = 0; x < kImageSize; ++x) {
      const auto [sx, sy] = source(x, y);
      ed.document.image.SetPixel(x, y, before.At(sx, sy));
    }
  }
  ed.selection.marquee.shown = false;
}
}  // namespace

void RotateImage(Editor& ed) {
  TransformImage(ed, [](int x, int y) { return std::make_pair(y, 31 - x); });
}

void FlipImage(Editor& ed, int direction) {
  if (direction == kMirrorLeftRight) {
    TransformImage(ed, [](int x, int y) { return std::make_pair(31 - x, y); });
  } else {
    TransformImage(ed, [](int x, int y) { return std::make_pair(x, 31 - y); });
  }
}

}  // namespace dotora
