#pragma once
// A started editor on the fake platform, and pixel fixtures as ASCII art:
// one character a cell.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/Startup.h"
#include "window/ViewPointer.h"
#include "model/Editor.h"
#include "platform/FakePlatform.h"

namespace dotora::test {

using Art = std::vector<std::string>;

// The three roads a picture file takes into the editor.
enum class Road { Dialog, Drop, CommandLine };

// '.' white, '#' black, 'r' red, 'b' blue, 'g' green, 'y' yellow,
// 'c' cyan, 'm' magenta, 'k' the key colour; '?' for anything else.
ColourWord ColourOfChar(char c, ColourWord key);
char CharOfColour(ColourWord colour, ColourWord key);
// The index a test's colour is drawn with: a palette colour's own, the
// desktop's colour word's the key, any other colour's the one it reduces to.
inline PaletteIndex IndexOf(ColourWord colour) { return IndexOfColour(colour, kDesktopColourWord); }

class EditorTest : public ::testing::Test {
 public:
  EditorTest() : pointer(ed) {}
  void SetUp() override { StartUp(ed, platform, ""); }

  // Paints art onto the working image at (column, row).
  void Paint(const Art& art, int column = 0, int row = 0);
  // The working image's cells of a block as art.
  Art Cells(int column, int row, int columns, int rows) const;
  // The whole working image as art.
  Art Image() const { return Cells(0, 0, kImageSize, kImageSize); }
  ColourWord Pixel(int c, int r) const {
    return static_cast<ColourWord>(ed.document.image.ReadPixel(c, r, KeyColour(platform)));
  }
  // A pixel of the view as the shells show it (cells, grid and overlays).
  std::int32_t ViewPixel(int x, int y) const;
  // Where the view draws the overlays, in view pixels: the marquee's
  // outline (left, top, width, height), the floating box's outer edge and
  // the rubber band's two ends.
  std::tuple<int, int, int, int> MarqueeRect() const;
  int BoxLeft() const { return OutlineStart(ed.selection.floating.column); }
  int BoxTop() const { return OutlineStart(ed.selection.floating.row); }
  int BoxWidth() const { return BoxExtent(ed.selection.floating.Columns()); }
  std::tuple<int, int, int, int> RubberBandEnds() const;
  // View pixel at the middle of a cell's square.
  float Mid(int cell) const { return static_cast<float>(CellCentre(cell)); }

  // A press, moves through the given cells and a release, as the window reports them.
  void Drag(int button, std::vector<std::pair<int, int>> cells);
  void Click(int button, int c, int r) { Drag(button, {{c, r}}); }
  void ChooseTool(int tool);
  // Opens `path` the way the road does: the Open command with the dialog
  // answering it, a drop, or the command line.
  void OpenBy(Road road, const std::string& path);
  // A press on the view and its release at the same point (a lift's drag ends too).
  void ViewPressAt(float x, float y);
  // Every message the user has been shown, once what the editor holds for
  // the user is answered from the script.
  std::vector<MessageRequest>& Told();

  FakePlatform platform;
  Editor ed;
  // The key colour of the moment on the fake desktop.
  ColourWord Key() const { return KeyColour(platform); }
  // The view's pointer events, in view pixels, as the window routes them.
  ViewPointer pointer;
};

}  // namespace dotora::test
