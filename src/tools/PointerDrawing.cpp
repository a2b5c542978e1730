#include "tools/PointerDrawing.h"

#include "edit/Selection.h"
#include "edit/Undo.h"
#include "image/View.h"
#include "image/Outline.h"
#include "tools/Shapes.h"
#include "tools/ToolChoice.h"

namespace dotora {

void ViewPress(Editor& ed, int button, int shift, float x, float y) {
  const ToolSpec& tool = ToolOf(ed.tool);
  if (tool.pressKeepsUndo) SaveUndo(ed);
  if (ed.floating.shown) {
    DropFloating(ed);
    return;
  }
  if (ed.marquee.shown && !ed.dragging) {
    PressOnSelection(ed, x, y);
    return;
  }
  ed.dragStartColumn = CellOf(x);
  ed.dragStartRow = CellOf(y);
  ed.dragging = true;
  ViewMove(ed, button, shift, x, y);
  if (tool.pressFills) FloodFillAtStart(ed, button);
}

void ViewMove(Editor& ed, int buttons, int /*shift*/, float x, float y) {
  TrackPointer(ed, x, y);
  if (!ed.dragging) return;
  if (!CellInsideImage(ed.pointerCellX, ed.pointerCellY)) return;
  const ToolSpec& tool = ToolOf(ed.tool);
  switch (tool.drag) {
    case DragShows::PencilCells:
      PencilDab(ed, buttons);
      break;
    case DragShows::RubberBand:
      ed.rubberBand = {true, ed.dragStartColumn, ed.dragStartRow, ed.pointerCellX, ed.pointerCellY};
      break;
    case DragShows::Outline:
      ShowShapeOutline(ed, BlockBetween(ed.dragStartColumn, ed.dragStartRow, ed.pointerCellX, ed.pointerCellY),
                       tool.shapeKind, tool.fillStyle);
      break;
    case DragShows::Nothing:
      break;
  }
}

void ViewRelease(Editor& ed, int button, int /*shift*/, float /*x*/, float /*y*/) {
  if (!ed.dragging) return;
  ed.dragging = false;
  // Only what this drag has shown is committed: a drag that never reached
  // a cell of the image shows nothing, and the coordinates an earlier drag
  // left behind are not drawn again.
  switch (ToolOf(ed.tool).release) {
    case ReleaseCommits::Line:
      if (ed.rubberBand.shown) CommitLine(ed, button);
      break;
    case ReleaseCommits::Shape:
      if (ed.marquee.shown) CommitShape(ed, button);
      break;
    case ReleaseCommits::Nothing:
      break;
  }
}

void PencilDab(Editor& ed, int buttons) {
  const ColourWord colour = DrawingColour(ed, buttons);
  ed.image.SetPixel(ed.pointerCellX, ed.pointerCellY, colour);
}

void CommitLine(Editor& ed, int button) {
  SaveUndo(ed);
  const ColourWord colour = DrawingColour(ed, button);
  const RubberBand& band = ed.rubberBand;
  ed.image.Line(band.fromColumn, band.fromRow, band.toColumn, band.toRow, colour);
  ed.image.SetPixel(band.toColumn, band.toRow, colour);
  ed.rubberBand.shown = false;
}

void FloodFillAtStart(Editor& ed, int button) {
  SaveUndo(ed);
  const ColourWord colour = DrawingColour(ed, button);
  // A start outside the image is refused by the fill and changes nothing.
  ed.image.FloodFill(ed.dragStartColumn, ed.dragStartRow, colour);
}

}  // namespace dotora
