#include "edit/Clipboard.h"

#include <cmath>

#include "edit/Selection.h"

namespace dotora {

void CopySelection(Editor& ed) {
  const OutlineOverlay& m = ed.marquee;
  ed.staging.Clear();
  ed.staging.Resize(static_cast<int>(std::floor(m.width / 8.0)), static_cast<int>(std::floor(m.height / 8.0)));
  const int sx = static_cast<int>(std::floor(m.left / 8.0)) + 1, sy = static_cast<int>(std::floor(m.top / 8.0)) + 1;
  const int w = ed.staging.Width(), h = ed.staging.Height();
  ed.staging.StretchCopy(ed.image.Snapshot(), 0, 0, w, h, sx, sy, w, h);
  ed.platform.PutClipboardPicture(ed.staging.Snapshot());
}

void PasteClipboard(Editor& ed) {
  ed.beforeFloatSnapshot.AssignPicture(ed.image.Snapshot());
  ClipboardPicture content = ed.platform.GetClipboardPicture(kMaxFloatingCells);
  if (content.kind == ClipboardPicture::Kind::None) return;
  if (content.kind == ClipboardPicture::Kind::Unreadable) {
    // A picture is there, in a form the editor cannot read: nothing is
    // pasted, and the user is told why rather than left guessing.
    ed.platform.ShowMessage({"クリップボードの画像を貼り付けられません。\r\n" + content.why, ed.caption,
                             MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  if (content.kind == ClipboardPicture::Kind::TooLarge) {
    // Nothing of it was decoded; the box cannot be built for it.
    ShowFloatingFailure(ed);
  } else {
    ed.staging.AssignPicture(content.picture, /*autoSize=*/true);
    ed.pasteSource.AssignPicture(ed.staging.Snapshot(), /*autoSize=*/true);
    ShowFloating(ed);
  }
  ed.floatingBox.top = 5;
  ed.floatingBox.left = 5;
  ed.marquee.visible = false;
  ed.dragging = kFalse;
}

}  // namespace dotora
