#pragma once
// The pictures of the toolbar buttons (48 x 48), the tool buttons (32 x 32)
// and the window icon, drawn in code so that no binary art is needed.
#include <QPixmap>

namespace dotora {

QPixmap ToolButtonPicture(int tool);        // 0..7
QPixmap ToolbarButtonPicture(int command);  // toolbar index
QPixmap WindowIconPicture();

}  // namespace dotora
