#include "edit/Undo.h"

#include "image/View.h"

namespace dotora {

void SaveUndo(Editor& ed) { ed.PictureRet.AssignPicture(ed.Picture2.Snapshot()); }

void Undo(Editor& ed) {
  if (!ed.PictureRet.HasPicture()) return;
  ed.Picture2.AssignPicture(ed.PictureRet.Snapshot());
  RefreshView(ed);
  ed.PictureRet.AssignPicture(std::nullopt);
  DrawGrid(ed);
}

}  // namespace dotora
