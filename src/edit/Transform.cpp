#include "edit/Transform.h"

#include <functional>

#include "edit/Undo.h"
#include "image/View.h"

namespace dotora {

namespace {
// Stages the image in the staging surface and rebuilds it pixel by pixel, reading
// each new pixel from where the mapping says it came from.
void TransformImage(Editor& ed, const std::function<std::pair<int, int>(int, int)>& source) {
  SaveUndo(ed);
  ed.staging.AssignPicture(ed.image.Snapshot(), /*autoSize=*/true);
  if (!ed.staging.HasPicture()) return;
  ed.image.Clear();
  for (int y = 0; y <= ed.staging.Height(); ++y) {
    for (int x = 0; x <= ed.staging.Width(); ++x) {
      const auto [sx, sy] = source(x, y);
      const std::int32_t colour = ed.staging.ReadPixel(sx, sy);
      // Positions at -1 or 32 read -1 and write nothing.
      if (colour >= 0) ed.image.SetPixel(x, y, static_cast<ColourWord>(colour));
    }
  }
  ed.marquee.visible = false;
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
