#pragma once
// The outlines over the view that follow a marquee or shape drag, and the
// cell shape they stand for: shown by drags, by select-all and by the
// reselection of dropped cells.
#include "model/Editor.h"

namespace dotora {

// The block of cells with these two cells at opposite corners.
CellBlock BlockBetween(int column1, int row1, int column2, int row2);
// Shows `outline` around `cells` as the outline of a shape of this kind.
void ShowShapeOutline(Outline& outline, const CellBlock& cells, ShapeKind shapeKind, FillStyle fillStyle);

}  // namespace dotora
