#pragma once
// The eight tools as data: what a press does, what a drag shows and what
// the release commits. The view's pointer handlers read the row of the
// chosen tool; adding a tool is one row here and its button picture.
#include "model/Editor.h"
#include "pixels/ShapeRaster.h"

namespace dotora {

enum class DragShows {
  Nothing,
  PencilCells,   // every cell the pointer crosses is painted at once
  RubberBand,    // a line from the start cell to the pointer cell
  Marquee,       // the selection's marquee around the cells between start and pointer
  ShapePreview,  // the shape's outline around the cells between start and pointer
};

enum class ReleaseCommits {
  Nothing,
  Line,   // the rubber band's line, end cell included
  Shape,  // the outlined rectangle or ellipse
};

struct ToolSpec {
  bool pressKeepsUndo = false;  // the press takes the undo snapshot (the pencil's stroke)
  bool pressFills = false;      // the press floods the start cell's region
  DragShows drag = DragShows::Nothing;
  ShapeKind shapeKind = ShapeKind::Rectangle;  // of the outline the drag shows
  FillStyle fillStyle = FillStyle::Transparent;  // Solid: the other well fills it
  ReleaseCommits release = ReleaseCommits::Nothing;
};

// The row of a tool; a number outside the table gives a tool that does nothing.
const ToolSpec& ToolOf(Tool tool);

}  // namespace dotora
