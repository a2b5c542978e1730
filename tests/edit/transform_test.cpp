/*
 * Runs rotate and the two mirrors through the toolbar on the 32 x 32 image and compares each
 * result with a plain cell-by-cell formula; one undo click must then restore the old image.
 * Rotated and Mirrored are also called directly and checked against each other. Single pixels with
 * hand-worked targets pin the direction of each command.
 */
#include "support/LayoutPoints.h"
#include "edit/Transform.h"

#include <random>

#include "app/Commands.h"
#include "support/EditorFixture.h"

namespace dotora::test {
namespace {

class TransformTest : public EditorTest {
 public:
  void RandomImage() {
    // The generator is built anew with a fixed seed, so each call gives the same image. About half
    // the cells hold the key index, so the mappings are checked on key cells as well as colours.
    std::mt19937 random(11);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ed.document.image.SetPixel(x, y, random() % 2 ? kKeyIndex : IndexOf(static_cast<ColourWord>(random() & 0xFFFFFF)));
  }
  IndexedPicture Now() const { return ed.document.image.Snapshot(); }
};

// The obvious version of each mapping, for comparison.
IndexedPicture Expected(const IndexedPicture& old, int command) {
  IndexedPicture out(32, 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // A clockwise quarter turn: the new row y reads the old column y from the bottom up. The old
      // pixel (5, 2) needs y = 5 and 31 - x = 2, so it lands at (29, 5).
      if (command == kCmdRotate) out.At(x, y) = old.At(y, 31 - x);
      if (command == kCmdMirrorLeftRight) out.At(x, y) = old.At(31 - x, y);
      if (command == kCmdMirrorTopBottom) out.At(x, y) = old.At(x, 31 - y);
    }
  return out;
}

TEST_F(TransformTest, EachMatchesItsMappingAndIsOneUndoStep) {
  for (int command : {kCmdRotate, kCmdMirrorLeftRight, kCmdMirrorTopBottom}) {
    RandomImage();
    const IndexedPicture before = Now();
    ToolbarClick(ed, platform, command);
    EXPECT_EQ(Now(), Expected(before, command)) << command;
    ToolbarClick(ed, platform, kCmdUndo);
    EXPECT_EQ(Now(), before) << command;
  }
}

TEST_F(TransformTest, Identities) {
  RandomImage();
  const IndexedPicture start = Now();
  IndexedPicture p = start;
  for (int i = 0; i < 4; ++i) p = Rotated(p);
  EXPECT_EQ(p, start);
  EXPECT_EQ(Mirrored(Mirrored(start, kMirrorLeftRight), kMirrorLeftRight), start);
  // Both sides take (x, y) to (31 - x, 31 - y), which ties the turn to the mirrors.
  EXPECT_EQ(Rotated(Rotated(start)), Mirrored(Mirrored(start, kMirrorLeftRight), kMirrorTopBottom));
}

TEST_F(TransformTest, SinglePixels) {
  const struct {
    int command, x, y, ex, ey;
  } cases[] = {{kCmdRotate, 0, 0, 31, 0},
               {kCmdRotate, 31, 0, 31, 31},
               {kCmdRotate, 5, 2, 29, 5},
               {kCmdMirrorLeftRight, 0, 0, 31, 0},
               {kCmdMirrorTopBottom, 0, 0, 0, 31}};
  for (const auto& c : cases) {
    ed.document.image.Clear();
    ed.document.image.SetPixel(c.x, c.y, IndexOf(0x000000FF));
    ToolbarClick(ed, platform, c.command);
    EXPECT_EQ(Pixel(c.ex, c.ey), 0x000000FFu) << c.command << " " << c.x << "," << c.y;
    // The view has to follow the image, so the moved pixel is looked up there too.
    EXPECT_EQ(ViewPixel(SamplingPixel(c.ex), SamplingPixel(c.ey)), 0x000000FF);
  }
}

TEST_F(TransformTest, EndsTheSelection) {
  KeyDown(ed, platform, kKeyA, kCtrlFlag);
  ToolbarClick(ed, platform, kCmdRotate);
  EXPECT_FALSE(ed.selection.marquee.shown);
}

}  // namespace
}  // namespace dotora::test
