#pragma once
// The pictures of the toolbar buttons (48 x 48), the tool buttons (32 x 32)
// and the program's icon, drawn in code so that no binary art is needed and
// every shell shows the same ones.
#include <array>
#include <cstdint>
#include <vector>

#include "image/pixels/Surface.h"

namespace dotora {

constexpr int kToolButtonSide = 32;
constexpr int kToolbarButtonSide = 48;

Picture ToolButtonPicture(int tool);        // 0..7
Picture ToolbarButtonPicture(int command);  // a ToolbarCommand

// The program's icon, 32 rows of 32 characters: '.' transparent, others
// palette colours (see AppIconColour).
const std::array<const char*, 32>& AppIconRows();
// The colour word of an icon character; '.' gives the transparent key colour's word.
ColourWord AppIconColour(char c);
// The program's icon as the editor saves icons: 766 bytes, '.' transparent.
std::vector<std::uint8_t> ProgramIconFile();

}  // namespace dotora
