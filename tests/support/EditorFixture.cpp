/*
 * Lets tests draw, read and operate an editor in terms of cells and one-character colours. Paint
 * writes art straight into the working image and Cells reads it back, with one table translating
 * both ways against the platform's current key colour. The pointer helpers feed presses, moves and
 * releases to the shared ViewPointer. OpenBy and Told also answer what the editor holds for the
 * user, from the platform's script.
 */
#include "support/EditorFixture.h"

#include "support/Answering.h"

#include "window/ViewFrame.h"

#include "app/Commands.h"
#include "io/Import.h"
#include "edit/Selection.h"
#include "model/View.h"
#include "tools/PointerDrawing.h"
#include "tools/ToolChoice.h"

namespace dotora::test {

namespace {
struct CharColour {
  char c;
  ColourWord colour;
};
// Red is the low byte of a colour word and blue the third, so 'r' is 0x000000FF.
constexpr CharColour kChars[] = {{'.', 0x00FFFFFF}, {'#', 0x00000000}, {'r', 0x000000FF}, {'b', 0x00FF0000},
                                 {'g', 0x0000FF00}, {'y', 0x0000FFFF}, {'c', 0x00FFFF00}, {'m', 0x00FF00FF}};
}  // namespace

ColourWord ColourOfChar(char c, ColourWord key) {
  if (c == 'k') return key;
  for (const auto& cc : kChars)
    if (cc.c == c) return cc.colour;
  // The failure does not stop the test, so a colour outside the table is still returned.
  ADD_FAILURE() << "no colour for '" << c << "'";
  return 0x00123456;
}

// The key is compared first: a table colour that equals it reads as 'k'.
char CharOfColour(ColourWord colour, ColourWord key) {
  if (colour == key) return 'k';
  for (const auto& cc : kChars)
    if (cc.colour == colour) return cc.c;
  return '?';
}

// 'k' is stored as the key index itself, since reducing the key's present colour could give an
// ordinary palette index.
void EditorTest::Paint(const Art& art, int column, int row) {
  for (size_t j = 0; j < art.size(); ++j)
    for (size_t i = 0; i < art[j].size(); ++i)
      ed.document.image.SetPixel(column + static_cast<int>(i), row + static_cast<int>(j),
                                 art[j][i] == 'k' ? kKeyIndex : IndexOf(ColourOfChar(art[j][i], KeyColour(platform))));
}

std::int32_t EditorTest::ViewPixel(int x, int y) const {
  return static_cast<std::int32_t>(ViewFrame(ed, KeyColour(platform)).At(x, y));
}

std::tuple<int, int, int, int> EditorTest::MarqueeRect() const {
  const CellBlock& c = ed.selection.marquee.cells;
  return {OutlineStart(c.column), OutlineStart(c.row), MarqueeExtent(c.columns), MarqueeExtent(c.rows)};
}

std::tuple<int, int, int, int> EditorTest::RubberBandEnds() const {
  const RubberBand& b = ed.gesture.rubberBand;
  return {CellCentre(b.fromColumn), CellCentre(b.fromRow), CellCentre(b.toColumn), CellCentre(b.toRow)};
}

Art EditorTest::Cells(int column, int row, int columns, int rows) const {
  Art art;
  for (int r = row; r < row + rows; ++r) {
    std::string line;
    for (int c = column; c < column + columns; ++c) line += CharOfColour(Pixel(c, r), KeyColour(platform));
    art.push_back(line);
  }
  return art;
}

// Needs at least one cell; a single cell gives a press and a release with no move between.
void EditorTest::Drag(int button, std::vector<std::pair<int, int>> cells) {
  pointer.Press(KeyColour(platform), button, Mid(cells.front().first), Mid(cells.front().second));
  for (size_t i = 1; i < cells.size(); ++i) pointer.Move(button, Mid(cells[i].first), Mid(cells[i].second));
  pointer.Release(button, 0, Mid(cells.back().first), Mid(cells.back().second));
}

std::vector<MessageRequest>& EditorTest::Told() {
  AnswerAll(ed, platform);
  return platform.messages;
}

void EditorTest::ChooseTool(int tool) { ToolClick(ed, KeyColour(platform), tool); }

void EditorTest::OpenBy(Road road, const std::string& path) {
  switch (road) {
    case Road::Dialog:
      // Queued before the command runs, so the answer is there when the dialog asks.
      platform.openDialogAnswers.push_back(FakePlatform::Choice(path));
      ToolbarClick(ed, platform, kCmdOpen);
      break;
    case Road::Drop:
      OpenDroppedFile(ed, platform, {path});
      break;
    case Road::CommandLine:
      ed.settings.commandLine = path;
      OpenCommandLineFile(ed, platform);
      break;
  }
  AnswerAll(ed, platform);
}

void EditorTest::ViewPressAt(float x, float y) {
  pointer.Press(KeyColour(platform), 1, x, y);
  pointer.Release(1, 0, x, y);
}

}  // namespace dotora::test
