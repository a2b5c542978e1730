#pragma once
// One level of undo: a single copy of the working image.
#include "model/Editor.h"

namespace dotora {

// Copies the working image into the undo snapshot, replacing any earlier one.
void SaveUndo(Document& document);
// Puts the snapshot back and forgets it; nothing happens without one.
void Undo(Document& document);

}  // namespace dotora
