#pragma once
// Copying the selection to the system clipboard as a bitmap, one pixel a
// cell, and pasting a clipboard picture as a floating selection.
#include <optional>
#include <string>

#include "image/Editor.h"

namespace dotora {

// Puts the selected cells on the clipboard; without a selection, nothing.
void CopySelection(Editor& ed);
// Floats the clipboard's picture at view pixel (5, 5), over cell (1, 1);
// the working image is untouched until the box is dropped. When a picture
// there cannot be pasted: why, in the words the user is told.
std::optional<std::string> PasteClipboard(Editor& ed);

}  // namespace dotora
