/*
 * Holds the rules that tie mouse buttons to the two colour wells, and switches tools after ending
 * any selection.
 */
#include "tools/ToolChoice.h"

#include "edit/Selection.h"
#include "model/Palette.h"
#include "layout/WindowLayout.h"

namespace dotora {

PaletteIndex DrawingIndex(const Settings& settings, int button) {
  // PencilDab passes the sum of the held buttons, so left and right together differ from
  // kRightButton and draw with the left well.
  return button == kRightButton ? settings.rightWell : settings.leftWell;
}

PaletteIndex OtherIndex(const Settings& settings, int button) {
  return button == kRightButton ? settings.leftWell : settings.rightWell;
}

void ToolClick(Editor& ed, ColourWord key, int index) {
  HideHoverHighlight(ed);
  // Done while the floating cells are still there, before the selection is cleared.
  if (ed.selection.floating.shown) DropFloating(ed, key);
  ClearSelection(ed.selection, ed.gesture);
  ed.settings.tool = static_cast<Tool>(index);
}

namespace {
void PickWellIndex(Settings& settings, int button, PaletteIndex index) {
  // The middle button matches neither test and changes no well, though DrawingIndex would draw
  // with the left one for it.
  if (button == kLeftButton) {
    settings.leftWell = index;
  } else if (button == kRightButton) {
    settings.rightWell = index;
  }
}
}  // namespace

void SwatchPress(Settings& settings, int index, int button) {
  if (index < 0 || index >= kPaletteSize) return;
  PickWellIndex(settings, button, static_cast<PaletteIndex>(index));
}

void BackgroundSwatchPress(Settings& settings, int button) { PickWellIndex(settings, button, kKeyIndex); }

}  // namespace dotora
