#pragma once
// Carrying out the window's steps (WindowPicture) on a canvas of pixels:
// fills, pictures and the mask pen, every one clipped to the part being
// repainted. Texts are the one step a shell draws itself, in its font, in
// the order the steps give. A canvas is anything with
//   int Width() const, Height() const;
//   ColourWord Get(int x, int y) const; void Put(int x, int y, ColourWord c);
// the Windows editor's bitmap, or a test's picture.
#include <algorithm>
#include <vector>

#include "window/WindowPicture.h"

namespace dotora {

template <typename Canvas, typename DrawText>
void PaintSteps(const std::vector<DrawStep>& steps, Canvas& canvas, DisplayBox clip, DrawText drawText) {
  clip = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, canvas.Width()),
          std::min(clip.bottom, canvas.Height())};
  for (const DrawStep& step : steps) {
    const int left = std::max(step.box.left, clip.left), top = std::max(step.box.top, clip.top);
    const int right = std::min(step.box.right, clip.right), bottom = std::min(step.box.bottom, clip.bottom);
    if (left >= right || top >= bottom) continue;
    switch (step.kind) {
      case DrawStep::Kind::Fill:
        for (int y = top; y < bottom; ++y)
          for (int x = left; x < right; ++x) canvas.Put(x, y, step.colour);
        break;
      case DrawStep::Kind::Picture:
        for (int y = top; y < bottom; ++y)
          for (int x = left; x < right; ++x) canvas.Put(x, y, step.picture->At(x - step.box.left, y - step.box.top));
        break;
      case DrawStep::Kind::Mask:
        for (int y = top; y < bottom; ++y)
          for (int x = left; x < right; ++x) canvas.Put(x, y, canvas.Get(x, y) & step.colour);
        break;
      case DrawStep::Kind::Text:
        drawText(step);
        break;
    }
  }
}

}  // namespace dotora
