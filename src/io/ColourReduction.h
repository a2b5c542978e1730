#pragma once
// Brings every pixel of the working image back to the palette: a fixed
// threshold on each channel, not a nearest-colour search.
#include "image/Editor.h"

namespace dotora {

// The palette colour a foreign colour maps to.
ColourWord ReducedColour(ColourWord colour);
// Maps every pixel that is neither a swatch colour nor the key colour.
void ReduceColors(Surface& image, ColourWord key);

}  // namespace dotora
