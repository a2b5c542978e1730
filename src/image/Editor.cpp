#include "image/Editor.h"

namespace dotora {

const char* const kCaptionSuffix = " - ♪ドトラ[qumi soft♪アプリ]";

Editor::Editor(Platform& p)
    : platform(p),
      Picture1(kViewSize, kViewSize, kWhite, &p),
      Picture2(kImageSize, kImageSize, kWhite, &p),
      PictureRet(kImageSize, kImageSize, kWhite, &p),
      PictureRet2(kImageSize, kImageSize, kWhite, &p),
      PictureCopy(81, 81, kWhite, &p),
      PictureFltOri(25, 25, kWindowColourWord, &p),
      PictureCi(kImageSize, kImageSize, kWindowColourWord, &p),
      PictureOpen(89, 81, kWindowColourWord, &p),
      PictureHaikei(81, 81, kDesktopColourWord, &p, /*keepsImage=*/false) {}

ColourWord KeyColour(const Editor& ed) {
  return static_cast<ColourWord>(ed.PictureHaikei.ReadPixel(0, 0));
}

std::string CaptionFor(const std::string& docTitle) { return docTitle + kCaptionSuffix; }

}  // namespace dotora
