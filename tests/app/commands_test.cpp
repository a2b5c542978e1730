// The dispatcher: which command runs for each toolbar index and key, what
// becomes of the selection and of a floating box.
#include "app/Commands.h"

#include <functional>

#include "app/Companion.h"
#include "app/Launch.h"
#include "window/ViewPointer.h"
#include "edit/Selection.h"
#include "support/Answering.h"
#include "support/EditorFixture.h"
#include "tools/PointerDrawing.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

enum class Start { Nothing, Selected, Floating };

struct DispatchCase {
  const char* name;
  bool isKey;
  int code;
  int shift;
  Start start;
  bool selectionAfter;
  bool floatingAfter;
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }
};

class Dispatch : public EditorTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, SelectionAndBoxAfterwards) {
  const DispatchCase& c = GetParam();
  platform.saveDialogAnswers.push_back(std::nullopt);  // Save and New answer with a cancel
  platform.messageAnswers.push_back(MessageAnswer::Cancel);
  platform.folders.insert(platform.programFolder);
  platform.files[platform.programFolder + "/dotora.htm"] = {1};
  if (c.start != Start::Nothing) {
    ChooseTool(kMarquee);
    Drag(1, {{1, 1}, {2, 2}});
  }
  if (c.start == Start::Floating) {
    ViewPressAt(Mid(1), Mid(1));
  }
  if (c.isKey) {
    KeyDown(ed, platform, c.code, c.shift);
  } else {
    ToolbarClick(ed, platform, c.code);
  }
  EXPECT_EQ(ed.selection.marquee.shown, c.selectionAfter);
  EXPECT_EQ(ed.selection.floating.shown, c.floatingAfter);
  EXPECT_FALSE(ed.settings.highlightShown);
}

constexpr bool T = true, F = false;
const DispatchCase kDispatch[] = {
    // Every toolbar click drops a floating box; Cut, Copy and Paste keep the selection.
    {"ManualClears", false, kCmdManual, 0, Start::Selected, F, F},
    {"HomePageClears", false, kCmdHomePage, 0, Start::Selected, F, F},
    {"UndoClears", false, kCmdUndo, 0, Start::Selected, F, F},
    {"CutErases", false, kCmdCut, 0, Start::Selected, F, F},
    {"CopyKeeps", false, kCmdCopy, 0, Start::Selected, T, F},
    {"PasteOfNothingKeeps", false, kCmdPaste, 0, Start::Selected, T, F},
    {"UnusedSevenClears", false, 7, 0, Start::Selected, F, F},
    {"UnusedEightClears", false, 8, 0, Start::Selected, F, F},
    {"SaveClears", false, kCmdSave, 0, Start::Selected, F, F},
    {"OpenClears", false, kCmdOpen, 0, Start::Selected, F, F},
    {"NewClears", false, kCmdNew, 0, Start::Selected, F, F},
    {"RotateClears", false, kCmdRotate, 0, Start::Selected, F, F},
    {"HiddenZeroClears", false, kCmdHidden, 0, Start::Selected, F, F},
    {"CopyOnABoxReselects", false, kCmdCopy, 0, Start::Floating, T, F},
    {"CutOnABoxReselectsThenErases", false, kCmdCut, 0, Start::Floating, F, F},
    {"UndoOnABoxDrops", false, kCmdUndo, 0, Start::Floating, F, F},
    // Keys.
    {"EscClears", true, kKeyEscape, 0, Start::Selected, F, F},
    {"EscDrops", true, kKeyEscape, 0, Start::Floating, F, F},
    {"DeleteDiscards", true, kKeyDelete, 0, Start::Floating, F, F},
    {"CtrlAOnNothing", true, kKeyA, kCtrlFlag, Start::Nothing, T, F},
    {"PlainAClears", true, kKeyA, 0, Start::Selected, F, F},
    {"CtrlCKeeps", true, kKeyC, kCtrlFlag, Start::Selected, T, F},
    {"PlainCKeeps", true, kKeyC, 0, Start::Selected, T, F},
    {"CtrlShiftCOnABoxDropsOnly", true, kKeyC, kCtrlFlag | kShiftFlag, Start::Floating, F, F},
    {"CtrlXErases", true, kKeyX, kCtrlFlag, Start::Selected, F, F},
    {"OtherKeysDoNothing", true, 66, 0, Start::Floating, T, T},
};

INSTANTIATE_TEST_SUITE_P(Commands, Dispatch, ::testing::ValuesIn(kDispatch),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+Z, Ctrl+S, Ctrl+O and Ctrl+N run the toolbar's Undo, Save, Open and
// New: from the same start (a stroke, then a floating box), the key and the
// click leave the same picture, selection and box, and ask the same
// questions. With other modifiers these letters do nothing.
struct ShortcutCase {
  const char* name;
  int key;
  int command;
  friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
};

struct Observed {
  std::vector<std::uint32_t> cells;
  bool marquee, floating;
  std::size_t saveDialogs, openDialogs, questions;
  bool operator==(const Observed&) const = default;
};

Observed RunFromAStrokeAndABox(const std::function<void(Editor&, Platform&)>& act) {
  FakePlatform platform;
  Editor ed;
  StartUp(ed, platform, "");
  ViewPointer pointer(ed);
  platform.messageAnswers.push_back(MessageAnswer::Cancel);  // New asks; the answer is Cancel
  pointer.Press(KeyColour(platform), kLeftButton, CellCentre(3), CellCentre(3));
  pointer.Release(kLeftButton, 0, CellCentre(3), CellCentre(3));
  ToolClick(ed, KeyColour(platform), kMarquee);
  pointer.Press(KeyColour(platform), kLeftButton, CellCentre(2), CellCentre(2));
  pointer.Move(kLeftButton, CellCentre(4), CellCentre(4));
  pointer.Release(kLeftButton, 0, CellCentre(4), CellCentre(4));
  pointer.Press(KeyColour(platform), kLeftButton, CellCentre(3), CellCentre(3));  // lifts the cells
  pointer.Release(kLeftButton, 0, CellCentre(3), CellCentre(3));
  act(ed, platform);
  AnswerAll(ed, platform);
  Observed seen{{},
                ed.selection.marquee.shown,
                ed.selection.floating.shown,
                platform.saveDialogRequests.size(),
                platform.openDialogRequests.size(),
                platform.messages.size()};
  for (int r = 0; r < kImageSize; ++r)
    for (int c = 0; c < kImageSize; ++c) seen.cells.push_back(ed.document.image.ReadPixel(c, r, KeyColour(platform)));
  return seen;
}

class Shortcut : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcut, IsTheToolbarCommand) {
  const ShortcutCase& c = GetParam();
  const Observed nothing = RunFromAStrokeAndABox([](Editor&, Platform&) {});
  const Observed clicked =
      RunFromAStrokeAndABox([&](Editor& ed, Platform& platform) { ToolbarClick(ed, platform, c.command); });
  EXPECT_EQ(RunFromAStrokeAndABox([&](Editor& ed, Platform& platform) { KeyDown(ed, platform, c.key, kCtrlFlag); }),
            clicked);
  EXPECT_NE(clicked, nothing);  // the command did something to compare
  for (const int shift : {0, kShiftFlag, kAltFlag, kCtrlFlag | kShiftFlag, kCtrlFlag | kAltFlag})
    EXPECT_EQ(RunFromAStrokeAndABox([&](Editor& ed, Platform& platform) { KeyDown(ed, platform, c.key, shift); }),
              nothing)
        << "shift " << shift;
}

const ShortcutCase kShortcuts[] = {
    {"CtrlZUndoes", kKeyZ, kCmdUndo},
    {"CtrlSSaves", kKeyS, kCmdSave},
    {"CtrlOOpens", kKeyO, kCmdOpen},
    {"CtrlNStartsANewPicture", kKeyN, kCmdNew},
};

INSTANTIATE_TEST_SUITE_P(Keys, Shortcut, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, ManualAndHomePageOpenThroughTheDesktop) {
  platform.files["/opt/apps/Editor/dotora.htm"] = {1};
  ToolbarClick(ed, platform, kCmdManual);
  EXPECT_EQ(platform.openedFiles, std::vector<std::string>{"/opt/apps/Editor/dotora.htm"});
  ToolbarClick(ed, platform, kCmdHomePage);
  EXPECT_EQ(platform.openedAddresses, std::vector<std::string>{kHomePage});
  EXPECT_TRUE(Told().empty());
}

TEST_F(EditorTest, MissingManualOrNoHandlerSaySo) {
  ToolbarClick(ed, platform, kCmdManual);
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0].text.rfind("説明書が見つかりません。", 0), 0u);
  platform.files["/opt/apps/Editor/dotora.htm"] = {1};
  platform.launchFails = true;
  ToolbarClick(ed, platform, kCmdManual);
  ToolbarClick(ed, platform, kCmdHomePage);
  ASSERT_EQ(Told().size(), 3u);
  EXPECT_EQ(Told()[1].text.rfind("説明書を開けませんでした。", 0), 0u);
  EXPECT_EQ(Told()[2].text.rfind("ホームページを開けませんでした。", 0), 0u);
  EXPECT_EQ(Told()[2].title, WindowCaption(ed));
}

// The shells pass IsEditorKey's keys on even where their system would take
// them; every other key must leave the editor as it was, whatever the
// modifiers.
TEST_F(EditorTest, KeysOutsideTheEditorKeysDoNothing) {
  ChooseTool(kMarquee);
  Drag(1, {{1, 1}, {2, 2}});
  ViewPressAt(Mid(1), Mid(1));
  ASSERT_TRUE(ed.selection.floating.shown);
  for (int code = 1; code < 256; ++code) {
    if (IsEditorKey(code)) continue;
    for (int shift = 0; shift <= kShiftFlag + kCtrlFlag + kAltFlag; ++shift) {
      KeyDown(ed, platform, code, shift);
      ASSERT_TRUE(ed.selection.floating.shown) << "key " << code << " shift " << shift;
      ASSERT_TRUE(ed.selection.marquee.shown) << "key " << code << " shift " << shift;
    }
  }
  EXPECT_TRUE(Told().empty());
}

class CompanionTest : public EditorTest {
 public:
  void SetUp() override {}
  void Start(const std::string& commandLine) { StartUp(ed, platform, commandLine); }
};

TEST_F(CompanionTest, CloseWritesBothFilesThenNotifies) {
  platform.topLevelWindows.insert("♪ナビロ[qumi soft♪アプリ]");
  Start("qmap");
  Click(1, 3, 3);
  CloseRequest(ed, platform);
  const auto& wmap = platform.files["/home/u1/.local/share/Editor/wmap.sys"];
  EXPECT_EQ(wmap.size(), 766u);
  EXPECT_EQ(platform.files["/home/u1/.local/share/Editor/qapp5m.sys"], wmap);
  EXPECT_EQ(wmap[126 + 28 * 16 + 1] & 0x0F, 0);  // the black cell (3, 3): low nibble
  EXPECT_EQ(platform.activatedWindows, std::vector<std::string>{"♪ナビロ[qumi soft♪アプリ]"});
  ASSERT_EQ(platform.sentMessages.size(), 1u);
  EXPECT_EQ(platform.sentMessages[0], std::make_pair(std::string("♪ナビロ[qumi soft♪アプリ]"), std::string("123_1")));
  // The hand-off is not a save of the document: its name stays.
  EXPECT_EQ(ed.document.title, "無題");
}

TEST_F(CompanionTest, NoCompanionRunningStillWritesTheFiles) {
  Start("qmap");
  CloseRequest(ed, platform);
  EXPECT_EQ(platform.files.size(), 2u);
  EXPECT_TRUE(platform.sentMessages.empty());
  EXPECT_TRUE(Told().empty());
}

// Without an X display (a Wayland desktop without XWayland) the files are
// written and the user is told that the companion could not be.
TEST_F(CompanionTest, NoDisplayToReachTheCompanionIsSaid) {
  platform.topLevelWindows.insert("♪ナビロ[qumi soft♪アプリ]");
  platform.otherWindowsReachable = false;
  Start("qmap");
  CloseRequest(ed, platform);
  EXPECT_EQ(platform.files.size(), 2u);
  EXPECT_TRUE(platform.sentMessages.empty());
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("X ディスプレイがありません"), std::string::npos);
  EXPECT_NE(Told()[0].text.find("/home/u1/.local/share/Editor"), std::string::npos);
}

TEST_F(CompanionTest, OtherModesWriteAndSendNothing) {
  platform.topLevelWindows.insert("♪ナビロ[qumi soft♪アプリ]");
  for (const char* commandLine : {"", "QMAP", "qmap x", "/p/missing.bmp"}) {
    Start(commandLine);
    CloseRequest(ed, platform);
    EXPECT_TRUE(platform.files.empty()) << commandLine;
    EXPECT_TRUE(platform.sentMessages.empty()) << commandLine;
    EXPECT_TRUE(platform.activatedWindows.empty()) << commandLine;
  }
}

TEST_F(CompanionTest, FailedWriteOrCopyIsShownAndNotAnnounced) {
  platform.topLevelWindows.insert("♪ナビロ[qumi soft♪アプリ]");
  platform.unwritableFolders.insert("/home/u1/.local/share/Editor");
  Start("qmap");
  CloseRequest(ed, platform);
  EXPECT_TRUE(platform.sentMessages.empty());
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("wmap.sys"), std::string::npos);

  platform.unwritableFolders.clear();
  Told().clear();
  platform.failingWrites["/home/u1/.local/share/Editor/qapp5m.sys"] = {FileError::DiskFull, 28};
  Start("qmap");
  CloseRequest(ed, platform);
  EXPECT_TRUE(platform.sentMessages.empty());
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("qapp5m.sys"), std::string::npos);
}

// A hand-off file that cannot be replaced (read-only) leaves both files as
// they were: never a new wmap.sys beside an old qapp5m.sys. The message
// names the file.
TEST_F(CompanionTest, BothFilesOrNeither) {
  platform.topLevelWindows.insert("♪ナビロ[qumi soft♪アプリ]");
  const std::string folder = "/home/u1/.local/share/Editor/";
  for (const char* readOnly : {"qapp5m.sys", "wmap.sys"}) {
    platform.files[folder + "wmap.sys"] = {1, 2, 3};
    platform.files[folder + "qapp5m.sys"] = {1, 2, 3};
    platform.readOnlyFiles = {folder + readOnly};
    Told().clear();
    Start("qmap");
    CloseRequest(ed, platform);
    EXPECT_EQ(platform.files[folder + "wmap.sys"], (std::vector<std::uint8_t>{1, 2, 3})) << readOnly;
    EXPECT_EQ(platform.files[folder + "qapp5m.sys"], (std::vector<std::uint8_t>{1, 2, 3})) << readOnly;
    EXPECT_TRUE(platform.sentMessages.empty());
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].text.find(readOnly), std::string::npos);
  }
}

// Windows may ask a window to close more than once (the end of the session,
// then the close): the icon is written and announced once.
TEST_F(CompanionTest, SecondCloseRequestHandsNothingOver) {
  platform.topLevelWindows.insert("♪ナビロ[qumi soft♪アプリ]");
  Start("qmap");
  CloseRequest(ed, platform);
  platform.files.clear();
  CloseRequest(ed, platform);
  EXPECT_TRUE(platform.files.empty());
  EXPECT_EQ(platform.sentMessages.size(), 1u);
  EXPECT_EQ(platform.activatedWindows.size(), 1u);
}

TEST_F(CompanionTest, AFloatingBoxIsNotDroppedIntoTheHandOff) {
  Start("qmap");
  Click(1, 0, 0);
  ChooseTool(kMarquee);
  Drag(1, {{0, 0}, {0, 0}});
  ViewPressAt(Mid(0), Mid(0));  // lifted: the cell is erased under the box
  CloseRequest(ed, platform);
  EXPECT_EQ(platform.files["/home/u1/.local/share/Editor/wmap.sys"][622] >> 4, 15);
}

}  // namespace
}  // namespace dotora::test
