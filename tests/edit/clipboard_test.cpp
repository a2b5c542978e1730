/*
 * Drives copy, cut and paste through the same key and toolbar calls and checks both ends: the
 * picture on the fake platform's clipboard, and the editor's marquee, floating picture, cells and
 * messages. Tests that copy or cut a region mark it with Select first, while paste tests put a
 * picture, or a reason it can't be read, on the platform beforehand.
 */
#include "edit/Clipboard.h"

#include "app/Commands.h"
#include "edit/Selection.h"
#include "support/EditorFixture.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

class ClipboardTest : public EditorTest {
 public:
  // Takes two opposite corner cells, both included and in either order. It leaves the marquee tool
  // chosen.
  void Select(int c0, int r0, int c1, int r1) {
    ChooseTool(kMarquee);
    Drag(1, {{c0, r0}, {c1, r1}});
  }
};

TEST_F(ClipboardTest, CopyPutsOnePixelPerCell) {
  Paint(
      {
          "rgb",
          "ymc",
      },
      4, 5);
  // Columns 4 to 6 and rows 5 to 6 give 3 x 2; the second case drags the same box backwards, the
  // third stays in one cell.
  const struct { int c0, r0, c1, r1, w, h; } cases[] = {{4, 5, 6, 6, 3, 2}, {6, 6, 4, 5, 3, 2}, {5, 5, 5, 5, 1, 1}};
  for (const auto& c : cases) {
    Select(c.c0, c.r0, c.c1, c.r1);
    KeyDown(ed, platform, kKeyC, kCtrlFlag);
    ASSERT_TRUE(platform.clipboard);
    EXPECT_EQ(std::make_pair(platform.clipboard->width, platform.clipboard->height), std::make_pair(c.w, c.h));
    EXPECT_TRUE(ed.selection.marquee.shown);  // copying keeps the selection
  }
  // The loop ended on a single cell, so the whole pattern is marked again.
  Select(4, 5, 6, 6);
  ToolbarClick(ed, platform, kCmdCopy);
  const Picture first = *platform.clipboard;
  ToolbarClick(ed, platform, kCmdCopy);
  EXPECT_EQ(*platform.clipboard, first);
  // Red sits in the low byte, so "r" reads 0x000000FF and "c", green plus blue, reads 0x00FFFF00.
  EXPECT_EQ(first.At(0, 0), 0x000000FFu);
  EXPECT_EQ(first.At(2, 1), 0x00FFFF00u);
}

TEST_F(ClipboardTest, SelectAllCopyIs32By32) {
  KeyDown(ed, platform, kKeyA, kCtrlFlag);
  KeyDown(ed, platform, kKeyC, kCtrlFlag);
  EXPECT_EQ(std::make_pair(platform.clipboard->width, platform.clipboard->height), std::make_pair(32, 32));
}

TEST_F(ClipboardTest, CopyWithoutAMarqueeDoesNothing) {
  ToolbarClick(ed, platform, kCmdCopy);
  ToolbarClick(ed, platform, kCmdCut);
  KeyDown(ed, platform, kKeyC, kCtrlFlag);
  EXPECT_EQ(platform.clipboardWrites, 0);
  // The cut must not take an undo snapshot either when nothing is marked.
  EXPECT_FALSE(ed.document.undoSnapshot.HasPicture());
}

TEST_F(ClipboardTest, TextOnlyClipboardPastesNothingAndKeepsTheMarquee) {
  Select(1, 1, 2, 2);
  ToolbarClick(ed, platform, kCmdPaste);
  EXPECT_TRUE(ed.selection.marquee.shown);
  EXPECT_FALSE(ed.selection.floating.shown);
  EXPECT_TRUE(Told().empty());
}

// A picture in a form the platform cannot read (a compressed bitmap) is
// not pasted, and the message says why; the selection stays.
TEST_F(ClipboardTest, UnreadablePictureSaysWhyAndPastesNothing) {
  Select(1, 1, 2, 2);
  platform.clipboardUnreadable = "圧縮されたビットマップは貼り付けられません。";
  ToolbarClick(ed, platform, kCmdPaste);
  EXPECT_FALSE(ed.selection.floating.shown);
  EXPECT_TRUE(ed.selection.marquee.shown);
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0].text,
            "クリップボードの画像を貼り付けられません。\r\n圧縮されたビットマップは貼り付けられません。");
}

TEST_F(ClipboardTest, WidePasteFloatsAtFiveFiveAndIsReducedWhenDropped) {
  Picture wide(40, 10, MakeColour(200, 100, 50));
  platform.clipboard = wide;
  // V is sent without the Ctrl flag and still pastes.
  KeyDown(ed, platform, kKeyV, 0);
  const Floating& floating = ed.selection.floating;
  EXPECT_TRUE(floating.shown);
  // Both extents fit eight per picture pixel plus six: 40 * 8 + 6 = 326 and 10 * 8 + 6 = 86.
  EXPECT_EQ(std::make_tuple(BoxLeft(), BoxTop(), BoxWidth(), BoxExtent(floating.Rows())),
            std::make_tuple(5, 5, 326, 86));
  EXPECT_EQ(Cells(1, 1, 1, 1), Art{"."});                        // untouched while it floats
  EXPECT_EQ(floating.pasted.At(0, 0), MakeColour(200, 100, 50));  // its own colours while floating
  // Escape drops the floating picture into the cells, where its colour becomes the palette's red.
  KeyDown(ed, platform, kKeyEscape, 0);
  EXPECT_EQ(Cells(0, 0, 3, 1), Art{"..."});
  // Ten rows starting at row 1 end at row 10, so row 11 stays blank; 40 columns run past the last
  // one, 31, and are cut off there.
  EXPECT_EQ(Cells(31, 10, 1, 1), Art{"r"});
  EXPECT_EQ(Cells(1, 11, 1, 1), Art{"."});
  EXPECT_EQ(Cells(0, 5, 1, 1), Art{"."});
}

TEST_F(ClipboardTest, OddAndHugePicturesGiveTheMessageOrNothing) {
  struct Case {
    const char* name;
    std::optional<Picture> picture;
    std::int64_t claimed;
    bool message;
    bool floats;
  };
  // Pixel count alone doesn't decide: 1 x 100000 is refused with far fewer pixels than the allowed
  // 2048 x 2048, which has 4,194,304.
  const Case cases[] = {
      {"one pixel", Picture(1, 1, kBlack), 0, false, true},
      {"1 x 100000", Picture(1, 100000, kBlack), 0, true, false},
      {"20000 x 20000, never decoded", std::nullopt, 20000LL * 20000, true, false},
      {"2048 x 2048, allowed", Picture(2048, 2048, kBlack), 0, false, true},
  };
  for (const auto& c : cases) {
    Told().clear();
    platform.clipboard = c.picture;
    platform.clipboardClaimedPixels = c.claimed;
    // The cases share one editor, so a picture left floating by the previous case is deleted
    // before the next paste.
    KeyDown(ed, platform, kKeyDelete, 0);
    ToolbarClick(ed, platform, kCmdPaste);
    EXPECT_EQ(Told().size(), c.message ? 1u : 0u) << c.name;
    if (c.message) {
      EXPECT_EQ(Told()[0].text, "Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です");
      EXPECT_EQ(std::make_pair(BoxLeft(), BoxTop()), std::make_pair(5, 5)) << c.name;
    }
    EXPECT_EQ(ed.selection.floating.shown, c.floats) << c.name;
  }
}

TEST_F(ClipboardTest, CutThenUndoRestoresAndLeavesTheClipboard) {
  Paint({"rg"});
  Select(0, 0, 1, 0);
  ToolbarClick(ed, platform, kCmdCut);
  EXPECT_EQ(Cells(0, 0, 2, 1), Art{".."});
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(0, 0, 2, 1), Art{"rg"});
  // Undo brings back the cells only; the cut picture, green in its second pixel, stays on the
  // clipboard.
  EXPECT_EQ(platform.clipboard->At(1, 0), 0x0000FF00u);
}

}  // namespace
}  // namespace dotora::test
