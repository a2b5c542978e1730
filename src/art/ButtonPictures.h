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

// The pictures are drawn once, all together, when one is first asked for,
// and kept. Drawing them costs a few milliseconds of start-up, which a
// shell spends on another thread while its toolkit starts
// (DrawButtonPictures); the first to ask waits until they are there.
const Picture& ToolButtonPicture(int tool);        // 0..7
const Picture& ToolbarButtonPicture(int command);  // a ToolbarCommand
// Draws them all now; any thread may call it.
void DrawButtonPictures();

}  // namespace dotora
