/*
 * Turns the cell a drag began on and the cell under the pointer into one block, whichever way the
 * drag went, and records it in both the marquee and the shape preview.
 */
#include "image/Outline.h"

#include <cstdlib>

namespace dotora {

void ShowShapeOutline(Editor& ed, int shapeKind, int fillStyle) {
  const int startX = static_cast<int>(ed.dragStartX), startY = static_cast<int>(ed.dragStartY);
  const int left = startX > ed.pointerCellX ? ed.pointerCellX : startX;
  const int top = startY > ed.pointerCellY ? ed.pointerCellY : startY;
  const int spanX = std::abs(ed.pointerCellX - startX), spanY = std::abs(ed.pointerCellY - startY);
  ed.marquee.left = MarqueeStart(left);
  ed.marquee.top = MarqueeStart(top);
  ed.marquee.kind = shapeKind;
  // Both end cells count: from column 5 back to 2, left is 2, spanX 3 and the width 4 cells.
  ed.marquee.width = MarqueeExtent(spanX + 1);
  ed.marquee.height = MarqueeExtent(spanY + 1);
  ed.marquee.visible = true;
  ed.shapePreview.left = left;
  ed.shapePreview.top = top;
  ed.shapePreview.kind = shapeKind;
  ed.shapePreview.fillStyle = fillStyle;
  ed.shapePreview.width = spanX + 1;
  ed.shapePreview.height = spanY + 1;
}

}  // namespace dotora
