#include "shell/qt/ArtWork.h"

#include <QImage>

#include "app/ButtonPictures.h"

namespace dotora {

QPixmap PixmapOf(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const ColourWord c = picture.At(x, y);
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  return QPixmap::fromImage(image);
}

QPixmap ToolButtonPixmap(int tool) { return PixmapOf(ToolButtonPicture(tool)); }
QPixmap ToolbarButtonPixmap(int command) { return PixmapOf(ToolbarButtonPicture(command)); }

QPixmap WindowIconPixmap() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  const auto& rows = AppIconRows();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (rows[y][x] == '.') continue;
      const ColourWord c = AppIconColour(rows[y][x]);
      img.setPixelColor(x, y, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  return QPixmap::fromImage(img.scaled(64, 64));
}

}  // namespace dotora
