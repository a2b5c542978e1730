#include "edit/Clipboard.h"

#include <cmath>

#include "edit/Selection.h"

namespace dotora {

void CopySelection(Editor& ed) {
  const OutlineOverlay& m = ed.Shape1;
  ed.PictureCopy.Clear();
  ed.PictureCopy.Resize(static_cast<int>(std::floor(m.width / 8.0)), static_cast<int>(std::floor(m.height / 8.0)));
  const int sx = static_cast<int>(std::floor(m.left / 8.0)) + 1, sy = static_cast<int>(std::floor(m.top / 8.0)) + 1;
  const int w = ed.PictureCopy.Width(), h = ed.PictureCopy.Height();
  ed.PictureCopy.StretchCopy(ed.Picture2.Snapshot(), 0, 0, w, h, sx, sy, w, h);
  ed.platform.PutClipboardPicture(ed.PictureCopy.Snapshot());
}

void PasteClipboard(Editor& ed) {
  ed.PictureRet2.AssignPicture(ed.Picture2.Snapshot());
  ClipboardPicture content = ed.platform.GetClipboardPicture(kMaxFloatingCells);
  if (content.kind == ClipboardPicture::Kind::None) return;
  if (content.kind == ClipboardPicture::Kind::TooLarge) {
    // Nothing of it was decoded; the box cannot be built for it.
    ShowFloatingFailure(ed);
  } else {
    ed.PictureCopy.AssignPicture(content.picture, /*autoSize=*/true);
    ed.PictureFltOri.AssignPicture(ed.PictureCopy.Snapshot(), /*autoSize=*/true);
    ShowFloating(ed);
  }
  ed.PictureFlt.top = 5;
  ed.PictureFlt.left = 5;
  ed.Shape1.visible = false;
  ed.Dragging = kFalse;
}

}  // namespace dotora
