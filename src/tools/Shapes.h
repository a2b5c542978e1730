#pragma once
// The commit of a rectangle or ellipse into the working image on release.
#include "model/Editor.h"

namespace dotora {

// Draws the shape into the working image in the colours of the released
// button, repaints and hides the outline. One undo step.
void CommitShape(Editor& ed, int button);

}  // namespace dotora
