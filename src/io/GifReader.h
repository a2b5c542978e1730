#pragma once
// The first image of a GIF file, decoded from its bytes by a reader of
// our own, the same in both editors: nothing past the first image is read
// (an animation's other frames, or a comment after it), and the work is
// bounded by that image's pixels, however its data is made.
#include <cstdint>
#include <span>

#include "platform/Platform.h"

namespace dotora {

// The picture at the size of the GIF's logical screen: the first image at
// its place, its transparent colour, and every pixel it does not cover,
// laid over `background`. Unreadable, with the reason in Japanese, when the
// image's data breaks the rules or gives fewer pixels than the image has.
LoadedPicture ReadGif(std::span<const std::uint8_t> gif, ColourWord background);

}  // namespace dotora
