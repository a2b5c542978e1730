#pragma once
// The magnified view as a shell shows it, in one picture: the view's image
// (cells and grid), the cross-hair, the inverting marquee and rubber band,
// then the floating box over everything, in that order. A shell without
// its own painter blits this picture.
#include "image/Editor.h"

namespace dotora {

Picture ViewFrame(const Editor& ed);

}  // namespace dotora
