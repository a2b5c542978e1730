/*
 * Turns a press, its moves and its release over the view into changes of the image or the
 * selection. The entry ToolOf finds for the current tool chooses what happens at each stage, and
 * gesture.hold carries the state between the calls. Moves show something only while the hold is
 * Drawing; the release then commits a line or shape from what they left in the gesture.
 */
#include "tools/PointerDrawing.h"

#include "edit/Selection.h"
#include "edit/Undo.h"
#include "model/View.h"
#include "model/Outline.h"
#include "tools/Shapes.h"
#include "tools/ToolChoice.h"

namespace dotora {

namespace {
// The cells between the drag's start and the pointer.
CellBlock DraggedBlock(const Gesture& gesture) {
  return BlockBetween(gesture.dragStart.column, gesture.dragStart.row, gesture.pointerCell.column,
                      gesture.pointerCell.row);
}
}  // namespace

PointerHold ViewPress(Editor& ed, ColourWord key, int button, Cell cell, bool insideMarquee) {
  const ToolSpec& tool = ToolOf(ed.settings.tool);
  if (tool.pressKeepsUndo) SaveUndo(ed.document);
  // A press that drops the floating cells does nothing else: with the hold at Pressed, its later
  // moves and release draw nothing.
  if (ed.selection.floating.shown) {
    DropFloating(ed, key);
    return ed.gesture.hold = PointerHold::Pressed;
  }
  // While the hold is still Drawing, the marquee may be the one this drag is stretching, so
  // another button's press starts the drag afresh.
  if (ed.selection.marquee.shown && ed.gesture.hold != PointerHold::Drawing) return PressOnSelection(ed, insideMarquee);
  ed.gesture.dragStart = cell;
  ed.gesture.hold = PointerHold::Drawing;
  // Needs the hold set first, or it would stop after tracking the pointer. Through it a click
  // without movement already paints its pencil cell.
  ViewMove(ed, button, cell);
  if (tool.pressFills) FloodFillAtStart(ed, key, button);
  return PointerHold::Drawing;
}

void ViewMove(Editor& ed, int buttons, Cell cell) {
  TrackPointer(ed.gesture, cell);
  if (ed.gesture.hold != PointerHold::Drawing) return;
  // Outside the image the last band or outline stays: a line dragged from (2,2) to (10,5) and then
  // off the picture still ends at (10,5) on release.
  if (!CellInsideImage(ed.gesture.pointerCell.column, ed.gesture.pointerCell.row)) return;
  const ToolSpec& tool = ToolOf(ed.settings.tool);
  switch (tool.drag) {
    case DragShows::PencilCells:
      PencilDab(ed, buttons);
      break;
    case DragShows::RubberBand:
      ed.gesture.rubberBand = {true, ed.gesture.dragStart.column, ed.gesture.dragStart.row,
                               ed.gesture.pointerCell.column, ed.gesture.pointerCell.row};
      break;
    case DragShows::Marquee:
      ShowShapeOutline(ed.selection.marquee, DraggedBlock(ed.gesture), tool.shapeKind, tool.fillStyle);
      break;
    case DragShows::ShapePreview:
      ShowShapeOutline(ed.gesture.shapePreview, DraggedBlock(ed.gesture), tool.shapeKind, tool.fillStyle);
      break;
    case DragShows::Nothing:
      break;
  }
}

void ViewRelease(Editor& ed, int button) {
  if (ed.gesture.hold != PointerHold::Drawing) return;
  ed.gesture.hold = PointerHold::Pressed;
  // Only what this drag has shown is committed: a drag that never reached
  // a cell of the image shows nothing, and the coordinates an earlier drag
  // left behind are not drawn again.
  switch (ToolOf(ed.settings.tool).release) {
    case ReleaseCommits::Line:
      if (ed.gesture.rubberBand.shown) CommitLine(ed, button);
      break;
    case ReleaseCommits::Shape:
      if (ed.gesture.shapePreview.shown) CommitShape(ed, button);
      break;
    case ReleaseCommits::Nothing:
      break;
  }
}

void PencilDab(Editor& ed, int buttons) {
  const PaletteIndex index = DrawingIndex(ed.settings, buttons);
  // Runs again for each move inside the image, so it saves no undo itself, unlike CommitLine.
  ed.document.image.SetPixel(ed.gesture.pointerCell.column, ed.gesture.pointerCell.row, index);
}

void CommitLine(Editor& ed, int button) {
  SaveUndo(ed.document);
  const PaletteIndex index = DrawingIndex(ed.settings, button);
  const RubberBand& band = ed.gesture.rubberBand;
  ed.document.image.Line(band.fromColumn, band.fromRow, band.toColumn, band.toRow, index);
  // Painted on its own so the end cell is sure to be coloured, even when both ends are the same
  // cell.
  ed.document.image.SetPixel(band.toColumn, band.toRow, index);
  ed.gesture.rubberBand.shown = false;
}

void FloodFillAtStart(Editor& ed, ColourWord key, int button) {
  SaveUndo(ed.document);
  const PaletteIndex index = DrawingIndex(ed.settings, button);
  // A start outside the image is refused by the fill and changes nothing.
  ed.document.image.FloodFill(ed.gesture.dragStart.column, ed.gesture.dragStart.row, index, key);
}

}  // namespace dotora
