#pragma once
// Copying the selection to the system clipboard as a bitmap, one pixel a
// cell, and pasting a clipboard picture as a floating selection.
#include <optional>
#include <string>

#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

// Puts the selected cells on the clipboard; without a selection, nothing.
void CopySelection(const Editor& ed, Platform& platform);
// Floats the clipboard's picture at view pixel (5, 5), over cell (1, 1);
// the working image is untouched until the box is dropped. A picture there
// that cannot be pasted is refused, saying why; no picture at all is a
// quiet refusal.
Outcome<> PasteClipboard(Editor& ed, SystemClipboard& clipboard);

}  // namespace dotora
