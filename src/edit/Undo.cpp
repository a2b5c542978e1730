/*
 * Copies the working image to a single snapshot and back; Undo empties it, so a second Undo does
 * nothing.
 */
#include "edit/Undo.h"

namespace dotora {

void SaveUndo(Document& document) { document.undoSnapshot.AssignPicture(document.image.Snapshot()); }

void Undo(Document& document) {
  if (!document.undoSnapshot.HasPicture()) return;
  document.image.AssignPicture(document.undoSnapshot.Snapshot());
  document.undoSnapshot.AssignPicture(std::nullopt);
}

}  // namespace dotora
