#include "image/Editor.h"

namespace dotora {

const char* const kCaptionSuffix = " - ♪ドトラ[qumi soft♪アプリ]";

Editor::Editor(Platform& p)
    : platform(p),
      image(kImageSize, kImageSize, kWhite, &p),
      undoSnapshot(kImageSize, kImageSize, kWhite, &p),
      beforeFloatSnapshot(kImageSize, kImageSize, kWhite, &p) {}

ColourWord KeyColour(const Editor& ed) {
  return Resolve(kDesktopColourWord, &ed.platform);
}

std::string CaptionFor(const std::string& docTitle) { return docTitle + kCaptionSuffix; }

std::string WindowCaption(const Editor& ed) {
  return ed.docTitle.empty() ? "♪ドトラ[qumi soft♪アプリ]" : CaptionFor(ed.docTitle);
}

std::string ReadoutText(const Editor& ed, int index) {
  if (!ed.pointerSeen) return "-";
  return std::to_string(index == 0 ? ed.pointerCellX : ed.pointerCellY);
}

}  // namespace dotora
