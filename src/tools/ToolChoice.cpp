#include "tools/ToolChoice.h"

#include "edit/Selection.h"

namespace dotora {

ColourWord DrawingColour(const Editor& ed, int button) {
  return button == kRightButton ? ed.pCol2 : ed.pCol;
}

ColourWord OtherColour(const Editor& ed, int button) {
  return button == kRightButton ? ed.pCol : ed.pCol2;
}

int ToolButtonLeft(int index) { return 8 + 40 * (index / 2); }
int ToolButtonTop(int index) { return 72 + 40 * (index % 2); }

void Image1Click(Editor& ed, int index) {
  HideHoverHighlight(ed);
  if (ed.PictureFlt.visible) DropFloating(ed);
  ClearSelection(ed);
  ed.Tool = static_cast<std::uint8_t>(index);
  ed.ShapeImg.top = ToolButtonTop(index);
  ed.ShapeImg.left = ToolButtonLeft(index);
}

namespace {
void PickWellColour(Editor& ed, int button, ColourWord colour) {
  if (button == kLeftButton) {
    ed.pCol = colour;
  } else if (button == kRightButton) {
    ed.pCol2 = colour;
  }
}
}  // namespace

void Label1MouseDown(Editor& ed, int index, int button, int /*shift*/, float /*x*/, float /*y*/) {
  if (index < 0 || index >= kSwatchCount) return;
  PickWellColour(ed, button, ed.Label1[index].background);
}

void LabelHaikeiMouseDown(Editor& ed, int button, int /*shift*/, float /*x*/, float /*y*/) {
  PickWellColour(ed, button, ed.LabelHaikeiColour);
}

}  // namespace dotora
