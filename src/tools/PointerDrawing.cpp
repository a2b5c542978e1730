#include "tools/PointerDrawing.h"

#include "edit/Selection.h"
#include "edit/Undo.h"
#include "image/View.h"
#include "tools/Shapes.h"
#include "tools/ToolChoice.h"

namespace dotora {

void Picture1MouseDown(Editor& ed, int button, int shift, float x, float y) {
  if (ed.Tool == kPencil) SaveUndo(ed);
  if (ed.PictureFlt.visible) {
    DropFloating(ed);
    return;
  }
  if (ed.Shape1.visible && ed.Dragging == kFalse) {
    PressOnSelection(ed, x, y);
    return;
  }
  ed.StartX = static_cast<float>(CellOf(x));
  ed.StartY = static_cast<float>(CellOf(y));
  ed.Dragging = kTrue;
  Picture1MouseMove(ed, button, shift, x, y);
  if (ed.Tool == kFloodFill) FloodFillAtStart(ed, button);
}

void Picture1MouseMove(Editor& ed, int buttons, int /*shift*/, float x, float y) {
  TrackPointer(ed, x, y);
  if (ed.Dragging == kFalse) return;
  if (!CellInsideImage(ed.CurX, ed.CurY)) return;
  switch (ed.Tool) {
    case kPencil:
      PencilDab(ed, buttons);
      break;
    case kLine:
      ed.Line1 = {true, kCellPitch * static_cast<int>(ed.StartX) + 3, kCellPitch * static_cast<int>(ed.StartY) + 3,
                  kCellPitch * ed.CurX + 3, kCellPitch * ed.CurY + 3};
      break;
    case kMarquee:
    case kRectangle:
      ShowShapeOutline(ed, kShapeRectangle, kFillTransparent);
      break;
    case kFilledRectangle:
      ShowShapeOutline(ed, kShapeRectangle, kFillSolid);
      break;
    case kEllipse:
      ShowShapeOutline(ed, kShapeEllipse, kFillTransparent);
      break;
    case kFilledEllipse:
      ShowShapeOutline(ed, kShapeEllipse, kFillSolid);
      break;
    default:
      break;
  }
}

void Picture1MouseUp(Editor& ed, int button, int /*shift*/, float /*x*/, float /*y*/) {
  if (ed.Dragging == kFalse) return;
  ed.Dragging = kFalse;
  // Only what this drag has shown is committed: a drag that never reached
  // a cell of the image shows nothing, and the coordinates an earlier drag
  // left behind are not drawn again.
  switch (ed.Tool) {
    case kLine:
      if (ed.Line1.visible) CommitLine(ed, button);
      break;
    case kRectangle:
    case kFilledRectangle:
    case kEllipse:
    case kFilledEllipse:
      if (ed.Shape1.visible) CommitShape(ed, button);
      break;
    default:
      break;
  }
}

void PencilDab(Editor& ed, int buttons) {
  const ColourWord colour = DrawingColour(ed, buttons);
  const int x = kCellPitch * ed.CurX, y = kCellPitch * ed.CurY;
  ed.Picture1.FilledBox(x, y, x + 6, y + 6, colour);
  ed.Picture2.SetPixel(ed.CurX, ed.CurY, colour);
}

void CommitLine(Editor& ed, int button) {
  SaveUndo(ed);
  const ColourWord colour = DrawingColour(ed, button);
  const LineOverlay& band = ed.Line1;
  const int x1 = (band.x1 - 3) / 8, y1 = (band.y1 - 3) / 8;
  const int x2 = (band.x2 - 3) / 8, y2 = (band.y2 - 3) / 8;
  ed.Picture2.Line(x1, y1, x2, y2, colour);
  ed.Picture2.SetPixel(x2, y2, colour);
  RefreshView(ed);
  ed.Line1.visible = false;
  DrawGrid(ed);
}

void FloodFillAtStart(Editor& ed, int button) {
  SaveUndo(ed);
  const ColourWord colour = DrawingColour(ed, button);
  const int x = static_cast<int>(ed.StartX), y = static_cast<int>(ed.StartY);
  // A start outside the image is refused by the fill and changes nothing.
  ed.Picture2.FloodFill(x, y, colour);
  RefreshView(ed);
  DrawGrid(ed);
}

}  // namespace dotora
