/*
 * Turns two opposite corner cells, given in either order, into a block, and replaces an outline's
 * whole state in one assignment.
 */
#include "model/Outline.h"

#include <algorithm>
#include <cstdlib>

namespace dotora {

CellBlock BlockBetween(int column1, int row1, int column2, int row2) {
  // Both corner cells count, hence the + 1: columns 5 and 2 give column 2, width 4.
  return {std::min(column1, column2), std::min(row1, row2), std::abs(column2 - column1) + 1, std::abs(row2 - row1) + 1};
}

void ShowShapeOutline(Outline& outline, const CellBlock& cells, ShapeKind shapeKind, FillStyle fillStyle) {
  outline = {true, cells, shapeKind, fillStyle};
}

}  // namespace dotora
