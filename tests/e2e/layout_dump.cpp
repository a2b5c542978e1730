// Writes the window's layout table as shell variables for the end-to-end
// scripts, so that they take every position from the table:
//   <ROLE>_<INDEX>_LEFT, _TOP, _WIDTH, _HEIGHT for each control;
//   BACKGROUND_X, BACKGROUND_Y: a point of the bare window background;
//   the view's rules (VIEW_BORDER, VIEW_SIZE, CELL_PITCH, CELL_CENTRE) and
//   the toolbar's and tools' numbers (CMD_SAVE, TOOL_LINE, ...) and the
//   palette index of red (SWATCH_RED).
#include <cstdio>

#include "support/LayoutPoints.h"
#include "model/Palette.h"
#include "model/ViewRules.h"
#include "layout/WindowLayout.h"
#include "tools/ToolTable.h"

using namespace dotora;
using dotora::test::BackgroundPoint;

int main() {
  std::puts("# Generated from the window's layout table; do not edit.");
  for (const ControlSpec& c : WindowLayout()) {
    const char* role = RoleName(c.role);
    std::printf("%s_%d_LEFT=%d %s_%d_TOP=%d %s_%d_WIDTH=%d %s_%d_HEIGHT=%d\n", role, c.index, c.left, role, c.index,
                c.top, role, c.index, c.width, role, c.index, c.height);
  }
  int x = 0, y = 0;
  BackgroundPoint(&x, &y);
  std::printf("BACKGROUND_X=%d BACKGROUND_Y=%d\n", x, y);
  std::printf("CLIENT_WIDTH=%d CLIENT_HEIGHT=%d\n", kClientWidth, kClientHeight);
  std::printf("VIEW_BORDER=%d VIEW_SIZE=%d CELL_PITCH=%d CELL_CENTRE=%d\n", kViewBorder, kViewSize, kCellPitch,
              CellCentre(0));
  std::printf("CMD_NEW=%d CMD_OPEN=%d CMD_SAVE=%d CMD_UNDO=%d CMD_CUT=%d CMD_COPY=%d CMD_PASTE=%d\n", kCmdNew, kCmdOpen,
              kCmdSave, kCmdUndo, kCmdCut, kCmdCopy, kCmdPaste);
  std::printf("CMD_ROTATE=%d CMD_MIRROR_LEFT_RIGHT=%d CMD_MIRROR_TOP_BOTTOM=%d CMD_HOME_PAGE=%d CMD_MANUAL=%d\n",
              kCmdRotate, kCmdMirrorLeftRight, kCmdMirrorTopBottom, kCmdHomePage, kCmdManual);
  std::printf("TOOL_PENCIL=%d TOOL_MARQUEE=%d TOOL_LINE=%d TOOL_FILL=%d TOOL_RECTANGLE=%d\n", kPencil, kMarquee, kLine,
              kFloodFill, kRectangle);
  std::printf("TOOL_FILLED_RECTANGLE=%d TOOL_ELLIPSE=%d TOOL_FILLED_ELLIPSE=%d\n", kFilledRectangle, kEllipse,
              kFilledEllipse);
  for (int i = 0; i < kPaletteSize; ++i)
    if (kPaletteColours[i] == MakeColour(255, 0, 0)) std::printf("SWATCH_RED=%d\n", i);
  return 0;
}
