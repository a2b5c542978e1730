/*
 * Copies the core's colour words and the icon's character art into Qt images pixel by pixel;
 * button pictures go through PixmapOf and ImageOf, the icon through its own loop.
 */
#include "shell/qt/ArtWork.h"

#include <QImage>

#include "art/ButtonPictures.h"
#include "art/ProgramIcon.h"

namespace dotora {

QImage ImageOf(const Picture& picture, std::optional<ColourWord> transparent) {
  QImage image(picture.width, picture.height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const ColourWord c = picture.At(x, y);
      // With no transparent colour given, the empty optional equals no colour, so every pixel
      // takes the opaque qRgb value; 0 has zero alpha.
      image.setPixel(x, y, c == transparent ? 0 : qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  return image;
}

QPixmap PixmapOf(const Picture& picture) { return QPixmap::fromImage(ImageOf(picture)); }

QPixmap ToolButtonPixmap(int tool) { return PixmapOf(ToolButtonPicture(tool)); }
QPixmap ToolbarButtonPixmap(int command) { return PixmapOf(ToolbarButtonPicture(command)); }

QImage ProgramIconImage(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, and the loop skips every '.', so those show this
  // fill.
  img.fill(Qt::transparent);
  const auto art = ProgramIconArt(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const char pixel = art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (pixel == '.') continue;
      const ColourWord c = AppIconColour(pixel);
      img.setPixelColor(x, y, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  return img;
}

QIcon WindowIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace dotora
