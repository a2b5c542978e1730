#pragma once
// The three pointer handlers of the view and the tools whose whole work
// lies in them: pencil, line and flood fill. They take the cell under the
// pointer, which lies outside the picture while a button pressed on the
// view is held beyond it.
#include "model/Editor.h"

namespace dotora {

// A press on `cell`; `insideMarquee`: the press lies inside the shown
// marquee's outline (which also takes in part of the cells around it).
// Says what the press now does while held: draws with the tool, moves the
// cells it lifted, or nothing more (it dropped the box or ended the
// selection).
PointerHold ViewPress(Editor& ed, ColourWord key, int button, Cell cell, bool insideMarquee);
// `buttons`: the sum of the buttons held.
void ViewMove(Editor& ed, int buttons, Cell cell);
// A button is released: the tool's drag ends and commits what it showed;
// the press stays held until its last button is up.
void ViewRelease(Editor& ed, int button);

// Paints the pointer cell in the view and in the working image.
void PencilDab(Editor& ed, int buttons);
// Draws the rubber band's line into the working image, end cell included.
void CommitLine(Editor& ed, int button);
// Fills the region of the start cell's exact colour, 4-connected.
void FloodFillAtStart(Editor& ed, ColourWord key, int button);

}  // namespace dotora
