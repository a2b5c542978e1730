#pragma once
// The pictures of the toolbar buttons (48 x 48), the tool buttons (32 x 32)
// and the window icon, drawn in code so that no binary art is needed.
#include <QPixmap>
#include <array>

#include "platform/Colour.h"

namespace dotora {

QPixmap ToolButtonPicture(int tool);        // 0..7
QPixmap ToolbarButtonPicture(int command);  // toolbar index
QPixmap WindowIconPicture();

// The program's icon, 32 rows of 32 characters: '.' transparent, others
// palette colours (see AppIconColour).
const std::array<const char*, 32>& AppIconRows();
ColourWord AppIconColour(char c);

}  // namespace dotora
