/*
 * Draws the pictures of the tool and toolbar buttons in code and keeps the finished set for the
 * life of the program. All() fills the set on its first call: each button gets a blank raised
 * face, then its symbol from DrawTool or DrawCommand, and the Sketch yields the Picture. The
 * public functions go through All(), so an early DrawButtonPictures and a later lookup share one
 * set. Within a symbol the order of calls matters, since later shapes cover earlier ones.
 */
#include "art/ButtonPictures.h"

#include "layout/WindowLayout.h"
#include "pixels/Sketch.h"
#include "tools/ToolTable.h"

namespace dotora {

namespace {
constexpr ColourWord kInk = MakeColour(40, 40, 40);
constexpr ColourWord kPaper = MakeColour(255, 255, 255);
constexpr ColourWord kAccent = MakeColour(0, 128, 128);
constexpr ColourWord kWarm = MakeColour(230, 120, 40);

// A raised button face: light top and left edges, dark bottom and right.
Sketch Blank(int size, ColourWord face) {
  Sketch s(size, size, face);
  for (int i = 0; i < size; ++i) {
    s.SetPixel(i, 0, kPaper);
    s.SetPixel(0, i, kPaper);
  }
  // This loop comes second, so the dark edge owns the two corners both loops touch, (size - 1, 0)
  // and (0, size - 1).
  for (int i = 0; i < size; ++i) {
    s.SetPixel(size - 1, i, MakeColour(128, 128, 128));
    s.SetPixel(i, size - 1, MakeColour(128, 128, 128));
  }
  return s;
}

// A sheet of paper with a folded corner.
void Page(Sketch& s, double x, double y, double w, double h, const Pen& pen) {
  // The folded corner is a 6-pixel diagonal cut at the top right: x 13, y 8, w 22, h 30 cuts from
  // (29, 8) to (35, 14). The paper fill lets a page hide what lies under it.
  const double right = x + w, bottom = y + h;
  s.DrawPolygon({{x, y}, {right - 6, y}, {right, y + 6}, {right, bottom}, {x, bottom}}, pen, &kPaper);
}

// An arrow head with its tip at (x, y), pointing along `degrees`.
void Arrow(Sketch& s, double x, double y, double degrees, double size, const Pen& pen) {
  // The head is laid out with its tip at the origin and reaches back along negative x, so moving
  // and turning the origin is enough to aim it. Without the reset, later shapes would be drawn in
  // the turned frame.
  s.SetPlacement(x, y, degrees);
  s.DrawPolygon({{0, 0}, {-size, -size * 0.6}, {-size, size * 0.6}}, pen, &pen.colour);
  s.ResetPlacement();
}

void DrawTool(Sketch& s, int tool) {
  const Pen thin{kInk, 1.5}, thick{kInk, 2};
  switch (tool) {
    case kPencil: {
      const ColourWord wood = MakeColour(250, 200, 60), tip = MakeColour(240, 210, 170),
                       eraser = MakeColour(230, 120, 140);
      // The pencil's coordinates are upright around (0, 0); the placement puts that point at the
      // middle of the 32-pixel face and turns it 45 degrees.
      s.SetPlacement(16, 16, 45);
      s.DrawRect(-3, -11, 6, 16, thin, &wood);
      s.DrawPolygon({{-3, 5}, {3, 5}, {0, 11}}, thin, &tip);
      // The eraser spans y -13 to -10 and the wood starts at -11, so drawing it last covers the
      // wood's end.
      s.DrawRect(-3, -13, 6, 3, thin, &eraser);
      s.ResetPlacement();
      break;
    }
    case kMarquee:
      s.SetSmooth(false);
      s.DrawRect(6.5, 7.5, 19, 17, {kInk, 1, Dash::Dashed}, nullptr);
      break;
    case kLine:
      s.DrawLine({6, 25}, {25, 6}, thick);
      break;
    case kFloodFill: {
      const ColourWord bucket = MakeColour(200, 200, 200), paint = MakeColour(0, 0, 255);
      s.DrawPolygon({{8, 12}, {17, 5}, {25, 14}, {16, 22}}, thin, &bucket);
      // Both curves join into one closed outline: the second ends at (24, 17), where the path
      // began.
      Path drop{{24, 17}};
      Sketch::AppendCurve(drop, {20, 23}, {22, 27}, {24.5, 27});
      Sketch::AppendCurve(drop, {27, 27}, {29, 23}, {24, 17});
      s.FillPolygon(drop, paint);
      break;
    }
    case kRectangle:
      s.SetSmooth(false);
      s.DrawRect(7, 9, 18, 14, thick, nullptr);
      break;
    case kFilledRectangle:
      s.SetSmooth(false);
      s.DrawRect(7, 9, 18, 14, thick, &kAccent);
      break;
    case kEllipse:
      s.DrawEllipse(6, 8, 20, 16, thick, nullptr);
      break;
    case kFilledEllipse:
      s.DrawEllipse(6, 8, 20, 16, thick, &kAccent);
      break;
    default:
      break;
  }
}

void DrawCommand(Sketch& s, int command) {
  const Pen pen{kInk, 1.6};
  switch (command) {
    case kCmdNew:
      Page(s, 13, 8, 22, 30, pen);
      s.DrawLine({32, 30}, {40, 30}, {kWarm, 2.5});
      s.DrawLine({36, 26}, {36, 34}, {kWarm, 2.5});
      break;
    case kCmdOpen: {
      const ColourWord back = MakeColour(250, 210, 90), front = MakeColour(255, 230, 140);
      s.DrawRect(7, 14, 30, 22, pen, &back);
      s.DrawPolygon({{11, 20}, {41, 20}, {36, 36}, {7, 36}}, pen, &front);
      break;
    }
    case kCmdSave: {
      const ColourWord body = MakeColour(70, 100, 170), label = MakeColour(200, 200, 200);
      s.DrawRect(9, 8, 30, 30, pen, &body);
      s.DrawRect(14, 8, 20, 12, pen, &kPaper);
      s.DrawRect(15, 27, 18, 11, pen, &label);
      break;
    }
    case kCmdUndo: {
      Path arc{{36, 34}};
      Sketch::AppendCurve(arc, {40, 18}, {24, 10}, {14, 20});
      s.StrokePath(arc, {kAccent, 3}, false);
      Arrow(s, 11, 23, 135, 7, {kAccent, 3});
      break;
    }
    case kCmdCut:
      s.DrawEllipse(11, 28, 9, 9, pen, nullptr);
      s.DrawEllipse(28, 28, 9, 9, pen, nullptr);
      s.DrawLine({18, 29}, {31, 9}, {kInk, 2});
      s.DrawLine({30, 29}, {17, 9}, {kInk, 2});
      break;
    case kCmdCopy:
      Page(s, 9, 7, 18, 24, pen);
      // The second page overlaps the first from (20, 16) to (27, 31) and hides that part, which
      // makes it the front sheet.
      Page(s, 20, 16, 18, 24, pen);
      break;
    case kCmdPaste: {
      const ColourWord board = MakeColour(190, 140, 80), clip = MakeColour(160, 160, 160);
      s.DrawRect(9, 10, 24, 30, pen, &board);
      s.DrawRect(15, 6, 12, 7, pen, &clip);
      Page(s, 22, 20, 17, 21, pen);
      break;
    }
    case kCmdRotate:
      s.StrokePath(Sketch::Arc(11, 11, 26, 26, 100, -280), {kAccent, 3}, false);
      Arrow(s, 23, 11, 0, 7, {kAccent, 1});
      break;
    case kCmdMirrorLeftRight:
      s.DrawLine({24, 7}, {24, 41}, {kInk, 1, Dash::Dashed});
      // The halves mirror about x = 24: 20 pairs with 28 and 7 with 41, each pair adding up to the
      // face's 48.
      s.DrawPolygon({{20, 12}, {20, 36}, {7, 36}}, {kInk, 1.4}, &kAccent);
      s.DrawPolygon({{28, 12}, {28, 36}, {41, 36}}, {kInk, 1.4}, &kPaper);
      break;
    case kCmdMirrorTopBottom:
      s.DrawLine({7, 24}, {41, 24}, {kInk, 1, Dash::Dashed});
      s.DrawPolygon({{12, 20}, {36, 20}, {36, 7}}, {kInk, 1.4}, &kAccent);
      s.DrawPolygon({{12, 28}, {36, 28}, {36, 41}}, {kInk, 1.4}, &kPaper);
      break;
    case kCmdHomePage: {
      const ColourWord roof = MakeColour(230, 90, 70), door = MakeColour(120, 80, 40);
      s.DrawPolygon({{24, 7}, {42, 23}, {6, 23}}, pen, &roof);
      s.DrawRect(11, 23, 26, 17, pen, &kPaper);
      s.DrawRect(21, 29, 7, 11, pen, &door);
      break;
    }
    case kCmdManual: {
      const ColourWord cover = MakeColour(60, 140, 90);
      s.DrawRect(11, 7, 26, 34, pen, &cover);
      s.DrawRect(15, 11, 18, 9, pen, &kPaper);
      s.DrawLine({15, 37}, {37, 37}, {kPaper, 2});
      break;
    }
    default:
      break;
  }
}
}  // namespace

namespace {
Picture DrawToolButton(int tool) {
  Sketch s = Blank(kToolButtonSide, MakeColour(236, 236, 236));
  DrawTool(s, tool);
  return s.Result();
}

Picture DrawToolbarButton(int command) {
  Sketch s = Blank(kToolbarButtonSide, MakeColour(240, 240, 232));
  DrawCommand(s, command);
  return s.Result();
}

// Every button's picture, drawn by whichever thread asks first; any other
// asking meanwhile waits for them.
struct AllButtonPictures {
  std::array<Picture, kToolCount> tools;
  std::array<Picture, kToolbarCommandCount> commands;
};

const AllButtonPictures& All() {
  // A function-local static is initialised once even with several callers, and the pictures are
  // const afterwards, so reading them needs no lock. If drawing throws, the next call tries again.
  static const AllButtonPictures all = [] {
    AllButtonPictures drawn;
    for (int tool = 0; tool < kToolCount; ++tool) drawn.tools[static_cast<std::size_t>(tool)] = DrawToolButton(tool);
    for (int command = 0; command < kToolbarCommandCount; ++command)
      drawn.commands[static_cast<std::size_t>(command)] = DrawToolbarButton(command);
    return drawn;
  }();
  return all;
}
}  // namespace

// at() throws for a number outside the table; a negative one becomes a huge size_t and is refused
// too.
const Picture& ToolButtonPicture(int tool) { return All().tools.at(static_cast<std::size_t>(tool)); }

const Picture& ToolbarButtonPicture(int command) { return All().commands.at(static_cast<std::size_t>(command)); }

void DrawButtonPictures() { All(); }

}  // namespace dotora
