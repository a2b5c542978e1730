#include "image/Editor.h"

namespace dotora {

const char* const kCaptionSuffix = " - ♪ドトラ[qumi soft♪アプリ]";

Editor::Editor(Platform& p)
    : platform(p),
      image(kImageSize, kImageSize, kWhite, &p),
      undoSnapshot(kImageSize, kImageSize, kWhite, &p),
      beforeFloatSnapshot(kImageSize, kImageSize, kWhite, &p),
      scratch(kImageSize, kImageSize, kWindowColourWord, &p),
      desktopSquare(81, 81, kDesktopColourWord, &p, /*keepsImage=*/false) {}

ColourWord KeyColour(const Editor& ed) {
  return static_cast<ColourWord>(ed.desktopSquare.ReadPixel(0, 0));
}

std::string CaptionFor(const std::string& docTitle) { return docTitle + kCaptionSuffix; }

}  // namespace dotora
