#pragma once
// The outline over the view that follows a shape or marquee drag, and the
// cell shape it stands for: shown by drags, by select-all and by the
// reselection of dropped cells.
#include "image/Editor.h"

namespace dotora {

// Places the marquee (3 view pixels outside the cells) and the shape
// preview for the cells between the drag start and the pointer cell.
void ShowShapeOutline(Editor& ed, int shapeKind, int fillStyle);

}  // namespace dotora
