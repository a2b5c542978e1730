#pragma once
// The window on a scaled display (125 %, 150 %, 200 %, ...): the layout
// table's positions and sizes, given in pixels at 96 dots an inch, in the
// display's own pixels, and a point of the display back in the table's.
// The magnified view keeps whole display pixels for every cell, so its
// cells and grid lines stay sharp: 8 at 100 %, 10 at 125 %, 12 at 150 %,
// 16 at 200 %. At 96 dots an inch nothing changes by a pixel.
#include "pixels/IndexedImage.h"

namespace dotora {

constexpr int kBaseDpi = 96;
// The scales a monitor can have, 100 % to 500 %: a message claiming more
// would make the window's canvas hundreds of megabytes.
constexpr int kLeastDpi = kBaseDpi, kMostDpi = 480;

struct DisplayScale {
  int dpi = kBaseDpi;

  // The scale of a display that says it has `dpi` dots an inch, kept to
  // the scales a monitor can have.
  static DisplayScale ForDpi(int dpi);

  // A position or length of the layout table in display pixels, rounded
  // to the nearest (a half rounds up).
  int ToDisplay(int layout) const;
  // A display point in the layout table's pixels, with its fraction.
  float ToLayout(float display) const;
  // A text's width measured in display pixels as layout pixels, rounded
  // up: a label sized to its text takes the pointer over all of it.
  int LayoutWidthOf(int displayPixels) const;
  // A view cell's width in display pixels, grid line included: the
  // scaled width rounded down, so that the 32 cells always fit inside the
  // view's scaled frame (rounded to the nearest, they would overrun it by
  // 16 pixels at 102 dots an inch).
  int CellPitch() const;
  // A display point `offset` pixels right of (or below) the view's drawing
  // area's corner as a point of the view at 100 %: the cell it shows is
  // the cell it lands on.
  float ToViewPixel(float offset) const;
  // The view's drawing area on the display: its corner, where the layout
  // puts it, and from there CellPitch() display pixels a cell, `side` in all.
  struct Area {
    int left, top, side;
  };
  Area ViewDrawingArea() const;
};

// The picture laid at the layout position (left, top), in display pixels
// from ToDisplay(left), ToDisplay(top): each pixel a block of whole display
// pixels, nearest-neighbour, as the desktop enlarges an icon.
Picture ScalePictureForDisplay(const Picture& picture, int left, int top, const DisplayScale& scale);
// The magnified view's frame (kCellPitch pixels a cell) at `scale` into
// `out` (its storage reused): every cell CellPitch() display pixels wide.
void ScaleViewFrameForDisplay(const Picture& frame, const DisplayScale& scale, Picture& out);

}  // namespace dotora
