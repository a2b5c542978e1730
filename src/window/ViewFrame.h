#pragma once
// The magnified view as a shell shows it, in one picture, drawn from the
// state: the working image's cells and the grid, the cross-hair, the
// inverting marquee, shape preview and rubber band, then the floating box
// over everything, in that order. A shell without its own painter blits
// this picture.
#include "model/Editor.h"

namespace dotora {

// The cross-hair's colour: it frames the pointer's column and row.
constexpr ColourWord kCrossHairColour = 0x008080FF;

// `key`: the colour transparent cells show now.
Picture ViewFrame(const Editor& ed, ColourWord key);
// The same into `frame`, reusing its storage.
void DrawViewFrame(const Editor& ed, ColourWord key, Picture& frame);

// The preview: the working image at actual size, transparent cells in the
// desktop's colour of the moment.
Picture PreviewFrame(const Document& document, ColourWord key);

}  // namespace dotora
