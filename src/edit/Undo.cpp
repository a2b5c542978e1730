#include "edit/Undo.h"

#include "image/View.h"

namespace dotora {

void SaveUndo(Editor& ed) { ed.undoSnapshot.AssignPicture(ed.image.Snapshot()); }

void Undo(Editor& ed) {
  if (!ed.undoSnapshot.HasPicture()) return;
  ed.image.AssignPicture(ed.undoSnapshot.Snapshot());
  ed.undoSnapshot.AssignPicture(std::nullopt);
}

}  // namespace dotora
