#pragma once
// Points of the window for tests that press, move and look at it: the
// control a pixel lies on, a pixel of the bare window, the pixel a cell's
// colour shows at. The editor itself finds controls through the front door.
#include "model/ViewRules.h"
#include "layout/WindowLayout.h"

namespace dotora::test {

// The topmost control shown at start that covers window pixel (x, y) and
// is seen there (the hidden highlight is not); none over the bare window.
inline const ControlSpec* ControlAt(int x, int y) {
  for (const ControlSpec& c : WindowLayout()) {
    if (!c.shownAtStart) continue;
    if (x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height) return &c;
  }
  return nullptr;
}

// A pixel of the bare window background, searched from near the
// bottom-right corner inwards, away from every control; (-1, -1) if none.
inline void BackgroundPoint(int* x, int* y) {
  for (int py = kClientHeight - 40; py > 0; py -= 10) {
    for (int px = kClientWidth - 40; px > 0; px -= 10) {
      if (ControlAt(px, py) == nullptr) {
        *x = px;
        *y = py;
        return;
      }
    }
  }
  *x = *y = -1;
}

// A view pixel inside cell c's square, clear of the grid: where its colour shows.
constexpr int SamplingPixel(int c) { return kCellPitch * c + 2; }

}  // namespace dotora::test
