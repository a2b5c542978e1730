#pragma once
// Choosing the tool and the two drawing colours.
#include "model/Editor.h"
#include "tools/ToolTable.h"

namespace dotora {

// The index a drawing operation uses: the right well's for exactly the
// right button, the left well's for anything else.
PaletteIndex DrawingIndex(const Settings& settings, int button);
// The other well's: the interior of filled shapes.
PaletteIndex OtherIndex(const Settings& settings, int button);

// Click on tool button `index`.
void ToolClick(Editor& ed, ColourWord key, int index);
// Press on palette swatch `index`: the pressing button's well takes it.
void SwatchPress(Settings& settings, int index, int button);
// Press on the background-colour swatch: the pressing button's well takes the key.
void BackgroundSwatchPress(Settings& settings, int button);

}  // namespace dotora
