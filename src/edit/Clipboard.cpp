#include "edit/Clipboard.h"

#include <cmath>

#include "edit/Selection.h"

namespace dotora {

void CopySelection(const Editor& ed, Platform& platform) {
  // The selected cells as a picture of one pixel a cell; cells outside the
  // picture are white.
  const std::optional<CellBlock> selected = SelectedCells(ed.selection, ed.gesture);
  if (!selected) return;
  const CellBlock& cells = *selected;
  Picture copy(cells.columns, cells.rows, kWhite);
  for (int j = 0; j < cells.rows; ++j) {
    for (int i = 0; i < cells.columns; ++i) {
      const std::int32_t v = ed.document.image.ReadPixel(cells.column + i, cells.row + j, KeyColour(platform));
      if (v >= 0) copy.At(i, j) = static_cast<ColourWord>(v);
    }
  }
  platform.PutClipboardPicture(copy);
}

Outcome<> PasteClipboard(Editor& ed, SystemClipboard& clipboard) {
  ed.selection.beforeFloat.AssignPicture(ed.document.image.Snapshot());
  ClipboardPicture content = clipboard.GetClipboardPicture(kMaxFloatingCells);
  if (content.kind == ClipboardPicture::Kind::None) return Refusal{"", /*quiet=*/true};
  if (content.kind == ClipboardPicture::Kind::Unreadable) {
    // A picture is there, in a form the editor cannot read: nothing is
    // pasted, and the user is told why rather than left guessing.
    return Refusal{"クリップボードの画像を貼り付けられません。\r\n" + content.why};
  }
  // A pasted picture floats with its first cell on cell (1, 1). Of one too
  // large nothing was decoded; the box cannot be built for it.
  bool floats = false;
  if (content.kind == ClipboardPicture::Kind::TooLarge) {
    ed.selection.floating.column = ed.selection.floating.row = 1;
  } else {
    floats = ShowFloating(ed.selection.floating, std::move(content.picture), 1, 1);
  }
  HideOutlines(ed.selection, ed.gesture);
  EndDrawing(ed.gesture);
  if (!floats) return Refusal{kTooLargeToFloat};
  return Done{};
}

}  // namespace dotora
