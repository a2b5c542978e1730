/*
 * Works out the texts the window shows from the editor's state, and the key colour from its
 * platform.
 */
#include "image/Editor.h"

namespace dotora {

const char* const kCaptionSuffix = " - ♪ドトラ[qumi soft♪アプリ]";

Editor::Editor(Platform& p) : platform(p) {}

ColourWord KeyColour(const Editor& ed) { return Resolve(kDesktopColourWord, &ed.platform); }

std::string CaptionFor(const std::string& docTitle) { return docTitle + kCaptionSuffix; }

std::string WindowCaption(const Editor& ed) {
  // Without a title the name stands alone, without the suffix's leading dash.
  return ed.document.title.empty() ? "♪ドトラ[qumi soft♪アプリ]" : CaptionFor(ed.document.title);
}

std::string ReadoutText(const Gesture& gesture, int index) {
  if (!gesture.pointerSeen) return "-";
  // Index 0 is the column; any other index gives the row.
  return std::to_string(index == 0 ? gesture.pointerCell.column : gesture.pointerCell.row);
}

}  // namespace dotora
