#pragma once
// The outline that follows a shape or marquee drag, and the commit of a
// rectangle or ellipse into the working image on release.
#include "image/Editor.h"

namespace dotora {

// Places the outline Shape1 (3 view pixels outside the cells) and the cell
// shape ShapeCi for the cells between (StartX, StartY) and (CurX, CurY).
void ShowShapeOutline(Editor& ed, int shapeKind, int fillStyle);
// Draws the shape into the working image in the colours of the released
// button, repaints and hides the outline. One undo step.
void CommitShape(Editor& ed, int button);

}  // namespace dotora
