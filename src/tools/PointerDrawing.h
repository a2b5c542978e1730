#pragma once
// The three pointer handlers of the view and the tools whose whole work
// lies in them: pencil, line and flood fill. Positions are view pixels of
// the 256 x 256 drawing area and may lie outside it while a button pressed
// on the view is held.
#include "image/Editor.h"

namespace dotora {

void ViewPress(Editor& ed, int button, int shift, float x, float y);
void ViewMove(Editor& ed, int buttons, int shift, float x, float y);
void ViewRelease(Editor& ed, int button, int shift, float x, float y);

// Paints the pointer cell in the view and in the working image.
void PencilDab(Editor& ed, int buttons);
// Draws the rubber band's line into the working image, end cell included.
void CommitLine(Editor& ed, int button);
// Fills the region of the start cell's exact colour, 4-connected.
void FloodFillAtStart(Editor& ed, int button);

}  // namespace dotora
