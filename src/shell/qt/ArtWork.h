#pragma once
// The core's pictures as Qt pixmaps: the button pictures and the window icon.
#include <QPixmap>

#include "image/pixels/Surface.h"

namespace dotora {

QPixmap PixmapOf(const Picture& picture);
QPixmap ToolButtonPixmap(int tool);        // 0..7
QPixmap ToolbarButtonPixmap(int command);  // a ToolbarCommand
QPixmap WindowIconPixmap();

}  // namespace dotora
