#pragma once
// The core's pictures as Qt pixmaps: the button pictures and the program's
// icon.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <optional>

#include "pixels/IndexedImage.h"

namespace dotora {

// A picture as an image, pixel for pixel; where given, the pixels of the
// `transparent` colour are transparent.
QImage ImageOf(const Picture& picture, std::optional<ColourWord> transparent = std::nullopt);
QPixmap PixmapOf(const Picture& picture);
QPixmap ToolButtonPixmap(int tool);        // 0..7
QPixmap ToolbarButtonPixmap(int command);  // a ToolbarCommand
// The program's icon at `size` pixels, transparent where it has no colour.
QImage ProgramIconImage(int size);
// The window's icon, at the sizes title and task bars ask for.
QIcon WindowIcon();

}  // namespace dotora
