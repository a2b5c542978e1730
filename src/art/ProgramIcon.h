#pragma once
// The program's own icon, drawn in code: a yellow pencil over a small grid
// of palette colours. One picture is made for 32 pixels and another for 16
// (menus and task bars), where a reduction would leave a thin line.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pixels/IndexedImage.h"

namespace dotora {

// The 32-pixel picture, 32 rows of 32 characters: '.' transparent, others
// palette colours (see AppIconColour).
const std::array<const char*, 32>& AppIconRows();
// The colour word of an icon character; '.' gives the transparent key colour's word.
ColourWord AppIconColour(char c);
// The palette index of an icon character; '.' gives the key.
PaletteIndex AppIconIndex(char c);
// The program's icon as the editor saves icons: 766 bytes, '.' transparent.
std::vector<std::uint8_t> ProgramIconFile();

// The icon at `size` pixels a side, one character a pixel: the picture made
// for 16 pixels at 16 and below, above it the 32-pixel picture with each of
// its pixels as a block (nearest neighbour), so the pixel art stays crisp.
std::vector<std::string> ProgramIconArt(int size);

// The sizes Windows shows a program's icon at (Explorer's views, the task
// bar, the title bar), and the .ico file holding them all as 32-bit colour
// pictures with their transparency masks, for the program's resources.
constexpr std::array<int, 4> kProgramIconSizes = {16, 32, 48, 256};
std::vector<std::uint8_t> ProgramIconSetFile();

}  // namespace dotora
