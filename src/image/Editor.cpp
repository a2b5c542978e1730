#include "image/Editor.h"

namespace dotora {

const char* const kCaptionSuffix = " - ♪ドトラ[qumi soft♪アプリ]";

Document::Document(Platform& p)
    : image(kImageSize, kImageSize, kWhite, &p), undoSnapshot(kImageSize, kImageSize, kWhite, &p) {}

Selection::Selection(Platform& p) : beforeFloat(kImageSize, kImageSize, kWhite, &p) {}

Editor::Editor(Platform& p) : platform(p), document(p), selection(p) {}

ColourWord KeyColour(const Editor& ed) { return Resolve(kDesktopColourWord, &ed.platform); }

std::string CaptionFor(const std::string& docTitle) { return docTitle + kCaptionSuffix; }

std::string WindowCaption(const Editor& ed) {
  return ed.document.title.empty() ? "♪ドトラ[qumi soft♪アプリ]" : CaptionFor(ed.document.title);
}

std::string ReadoutText(const Gesture& gesture, int index) {
  if (!gesture.pointerSeen) return "-";
  return std::to_string(index == 0 ? gesture.pointerCellX : gesture.pointerCellY);
}

}  // namespace dotora
