#pragma once
// The outline over the view that follows a shape or marquee drag, and the
// cell shape it stands for: shown by drags, by select-all and by the
// reselection of dropped cells.
#include "image/Editor.h"

namespace dotora {

// The block of cells with these two cells at opposite corners.
CellBlock BlockBetween(int column1, int row1, int column2, int row2);
// Shows the marquee around `cells` as the outline of a shape of this kind.
void ShowShapeOutline(Marquee& marquee, const CellBlock& cells, int shapeKind, int fillStyle);

}  // namespace dotora
