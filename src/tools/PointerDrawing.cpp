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
  if (ed.floatingBox.visible) {
    DropFloating(ed);
    return;
  }
  if (ed.marquee.visible && ed.dragging == kFalse) {
    PressOnSelection(ed, x, y);
    return;
  }
  ed.dragStartX = static_cast<float>(CellOf(x));
  ed.dragStartY = static_cast<float>(CellOf(y));
  ed.dragging = kTrue;
  ViewMove(ed, button, shift, x, y);
  if (tool.pressFills) FloodFillAtStart(ed, button);
}

void ViewMove(Editor& ed, int buttons, int /*shift*/, float x, float y) {
  TrackPointer(ed, x, y);
  if (ed.dragging == kFalse) return;
  if (!CellInsideImage(ed.pointerCellX, ed.pointerCellY)) return;
  const ToolSpec& tool = ToolOf(ed.tool);
  switch (tool.drag) {
    case DragShows::PencilCells:
      PencilDab(ed, buttons);
      break;
    case DragShows::RubberBand:
      ed.rubberBand = {true, CellCentre(static_cast<int>(ed.dragStartX)), CellCentre(static_cast<int>(ed.dragStartY)),
                       CellCentre(ed.pointerCellX), CellCentre(ed.pointerCellY)};
      break;
    case DragShows::Outline:
      ShowShapeOutline(ed, tool.shapeKind, tool.fillStyle);
      break;
    case DragShows::Nothing:
      break;
  }
}

void ViewRelease(Editor& ed, int button, int /*shift*/, float /*x*/, float /*y*/) {
  if (ed.dragging == kFalse) return;
  ed.dragging = kFalse;
  // Only what this drag has shown is committed: a drag that never reached
  // a cell of the image shows nothing, and the coordinates an earlier drag
  // left behind are not drawn again.
  switch (ToolOf(ed.tool).release) {
    case ReleaseCommits::Line:
      if (ed.rubberBand.visible) CommitLine(ed, button);
      break;
    case ReleaseCommits::Shape:
      if (ed.marquee.visible) CommitShape(ed, button);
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
  const LineOverlay& band = ed.rubberBand;
  const int x1 = CellOfCentre(band.x1), y1 = CellOfCentre(band.y1);
  const int x2 = CellOfCentre(band.x2), y2 = CellOfCentre(band.y2);
  ed.image.Line(x1, y1, x2, y2, colour);
  ed.image.SetPixel(x2, y2, colour);
  ed.rubberBand.visible = false;
}

void FloodFillAtStart(Editor& ed, int button) {
  SaveUndo(ed);
  const ColourWord colour = DrawingColour(ed, button);
  const int x = static_cast<int>(ed.dragStartX), y = static_cast<int>(ed.dragStartY);
  // A start outside the image is refused by the fill and changes nothing.
  ed.image.FloodFill(x, y, colour);
}

}  // namespace dotora
