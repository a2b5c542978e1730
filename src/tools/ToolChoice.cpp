/*
 * Keeps the chosen tool and the two colour wells in the settings, where the drawing code reads
 * them at each operation.
 */
#include "tools/ToolChoice.h"

#include "edit/Selection.h"
#include "image/Palette.h"
#include "image/WindowLayout.h"

namespace dotora {

ColourWord DrawingColour(const Settings& settings, int button) {
  // Equality, not a bit test: with both buttons held, ViewMove passes their sum, which selects the
  // left colour.
  return button == kRightButton ? settings.rightColour : settings.leftColour;
}

ColourWord OtherColour(const Settings& settings, int button) {
  return button == kRightButton ? settings.leftColour : settings.rightColour;
}

void ToolClick(Editor& ed, int index) {
  HideHoverHighlight(ed);
  // Floating cells are dropped before the selection that holds them is cleared.
  if (ed.selection.floating.shown) DropFloating(ed);
  ClearSelection(ed.selection, ed.gesture);
  ed.settings.tool = static_cast<std::uint8_t>(index);
}

namespace {
void PickWellColour(Editor& ed, int button, ColourWord colour) {
  if (button == kLeftButton) {
    ed.settings.leftColour = colour;
  } else if (button == kRightButton) {
    ed.settings.rightColour = colour;
  }
}
}  // namespace

void SwatchPress(Editor& ed, int index, int button) {
  // Checked while still signed, since -1 cast to size_t would become a huge index.
  if (index < 0 || index >= kPaletteSize) return;
  PickWellColour(ed, button, kPaletteColours[static_cast<std::size_t>(index)]);
}

void BackgroundSwatchPress(Editor& ed, int button) { PickWellColour(ed, button, kDesktopColourWord); }

}  // namespace dotora
