/*
 * Checks that an undo click brings back the image held by the last SaveUndo and uses that snapshot
 * up. Paint takes no snapshot of its own, so a test that wants something to restore calls SaveUndo
 * before the painting to be undone.
 */
#include "edit/Undo.h"

#include "app/Commands.h"
#include "support/EditorFixture.h"

namespace dotora::test {
namespace {

using UndoTest = EditorTest;

TEST_F(UndoTest, RightAfterStartUpDoesNothing) {
  Paint({"rr"});
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 3, 1), Art{"rr."});
}

TEST_F(UndoTest, RestoresOnceThenDoesNothing) {
  Paint({"r"});
  SaveUndo(ed.document);
  Paint({"bb"});
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 2, 1), Art{"r."});
  // View pixel 10 lies in column 1 at eight pixels a cell; that cell was blue until the undo.
  EXPECT_EQ(ViewPixel(8 + 2, 2), static_cast<std::int32_t>(kWhite));  // view follows
  EXPECT_EQ(ViewPixel(15, 15), static_cast<std::int32_t>(kGridColour));
  EXPECT_FALSE(ed.document.undoSnapshot.HasPicture());
  Paint({"g"});
  ToolbarClick(ed, platform, kCmdUndo);
  // The snapshot was spent by the first undo, so the green cell stays.
  EXPECT_EQ(Cells(0, 0, 2, 1), Art{"g."});
}

// A blank image is still a picture to restore, not a sign that nothing was saved.
TEST_F(UndoTest, AnAllWhiteSnapshotStillHolds) {
  SaveUndo(ed.document);
  Paint({"rrr"});
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 3, 1), Art{"..."});
}

TEST_F(UndoTest, LeavesToolAndWellsAlone) {
  ed.settings.tool = kRectangle;
  ed.settings.leftWell = 12;  // red
  SaveUndo(ed.document);
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(ed.settings.tool, 4);
  EXPECT_EQ(ed.settings.leftWell, 12);
}

}  // namespace
}  // namespace dotora::test
