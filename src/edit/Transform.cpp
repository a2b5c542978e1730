#include "edit/Transform.h"

#include <functional>

#include "edit/Undo.h"
#include "image/View.h"

namespace dotora {

namespace {
// Stages the image in PictureCopy and rebuilds it pixel by pixel, reading
// each new pixel from where the mapping says it came from.
void TransformImage(Editor& ed, const std::function<std::pair<int, int>(int, int)>& source) {
  SaveUndo(ed);
  ed.PictureCopy.AssignPicture(ed.Picture2.Snapshot(), /*autoSize=*/true);
  if (!ed.PictureCopy.HasPicture()) return;
  ed.Picture2.Clear();
  for (int y = 0; y <= ed.PictureCopy.Height(); ++y) {
    for (int x = 0; x <= ed.PictureCopy.Width(); ++x) {
      const auto [sx, sy] = source(x, y);
      const std::int32_t colour = ed.PictureCopy.ReadPixel(sx, sy);
      // Positions at -1 or 32 read -1 and write nothing.
      if (colour >= 0) ed.Picture2.SetPixel(x, y, static_cast<ColourWord>(colour));
    }
  }
  RefreshView(ed);
  ed.Shape1.visible = false;
  DrawGrid(ed);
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
