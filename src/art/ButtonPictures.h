#pragma once
// The pictures of the toolbar buttons (48 x 48) and the tool buttons
// (32 x 32), drawn in code so that no binary art is needed and
// every shell shows the same ones.
#include <array>
#include <cstdint>
#include <vector>

#include "pixels/IndexedImage.h"

namespace dotora {

constexpr int kToolButtonSide = 32;
constexpr int kToolbarButtonSide = 48;

Picture ToolButtonPicture(int tool);        // 0..7
Picture ToolbarButtonPicture(int command);  // a ToolbarCommand

}  // namespace dotora
