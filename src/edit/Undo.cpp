#include "edit/Undo.h"

#include "image/View.h"

namespace dotora {

void SaveUndo(Editor& ed) { ed.document.undoSnapshot.AssignPicture(ed.document.image.Snapshot()); }

void Undo(Editor& ed) {
  if (!ed.document.undoSnapshot.HasPicture()) return;
  ed.document.image.AssignPicture(ed.document.undoSnapshot.Snapshot());
  ed.document.undoSnapshot.AssignPicture(std::nullopt);
}

}  // namespace dotora
