#pragma once
// Choosing the tool and the two drawing colours.
#include "image/Editor.h"
#include "tools/ToolTable.h"

namespace dotora {

// The colour a drawing operation uses: the right well for exactly the
// right button, the left well for anything else.
ColourWord DrawingColour(const Settings& settings, int button);
// The other well: the interior of filled shapes.
ColourWord OtherColour(const Settings& settings, int button);

// Click on tool button `index`.
void ToolClick(Editor& ed, int index);
// Press on palette swatch `index`.
void SwatchPress(Editor& ed, int index, int button);
// Press on the background-colour swatch.
void BackgroundSwatchPress(Editor& ed, int button);

}  // namespace dotora
