/*
 * Runs Save and New, by toolbar or by direct call, against a fake platform that holds files,
 * folders and queued answers. A test queues its answers first and starts the command, then
 * AnswerAll carries it to its end. The checks read what the platform holds, the messages it showed
 * and the document's title and dialogFileName.
 */
#include <ostream>
#include "support/Answering.h"
#include "io/SaveCommands.h"

#include "app/Commands.h"
#include "edit/Undo.h"
#include "support/EditorFixture.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

class SaveTest : public EditorTest {
 public:
  // With nothing queued, the save dialog counts as cancelled; CancelChangesNothing and two of the
  // New cases rely on that.
  void ChooseSave(const std::string& path) { platform.saveDialogAnswers.push_back(FakePlatform::Choice(path)); }
  void Answer(MessageAnswer a) { platform.messageAnswers.push_back(a); }
};

TEST_F(SaveTest, SaveToANewFile) {
  Click(1, 0, 0);
  ChooseSave("/icons/a.ico");
  ToolbarClick(ed, platform, kCmdSave);
  AnswerAll(ed, platform);
  ASSERT_EQ(platform.saveDialogRequests.size(), 1u);
  EXPECT_EQ(platform.saveDialogRequests[0].filter, "アイコンファイル (*.ico)|*.ico");
  EXPECT_EQ(platform.saveDialogRequests[0].proposedName, "/home/u1/Desktop/無題");
  EXPECT_TRUE(Told().empty());
  // 766 is the 6-byte icon header, the 16-byte directory entry, a 40-byte bitmap header, 16
  // colours of 4 bytes, 512 bytes of 4-bit cells and a 128-byte mask, for 32 x 32 cells.
  EXPECT_EQ(platform.files["/icons/a.ico"].size(), 766u);
  // The cells start at byte 126, bottom row first, so the top row begins at 126 + 31 * 16 = 622,
  // and the high half of that byte is cell (0, 0).
  EXPECT_EQ(platform.files["/icons/a.ico"][622] >> 4, 0);  // the black cell
  EXPECT_EQ(WindowCaption(ed), "a.ico - ♪ドトラ[qumi soft♪アプリ]");
  EXPECT_EQ(ed.document.dialogFileName, "/icons/a.ico");
}

TEST_F(SaveTest, ProposalIsUsedAsItIsWithoutAnExtension) {
  ChooseSave("/home/u1/Desktop/無題");
  AnswerAll(ed, platform, SaveIconAs(ed, platform));
  EXPECT_EQ(platform.files.count("/home/u1/Desktop/無題"), 1u);
  EXPECT_EQ(platform.files.count("/home/u1/Desktop/無題.ico"), 0u);
}

TEST_F(SaveTest, OverwriteQuestionDeclinedAndAccepted) {
  platform.files["/icons/a.ico"] = {9, 9};
  ChooseSave("/icons/a.ico");
  Answer(MessageAnswer::No);
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::OverwriteDeclined);
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0].text, "/icons/a.ico は既に存在します。\r\n上書きしますか?");
  EXPECT_EQ(Told()[0].title, "保　　存");
  EXPECT_EQ(Told()[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(platform.files["/icons/a.ico"], (std::vector<std::uint8_t>{9, 9}));
  // The title waits for a successful write, but dialogFileName changes as soon as a name is
  // chosen, so after No the two differ.
  EXPECT_EQ(ed.document.title, "無題");
  EXPECT_EQ(ed.document.dialogFileName, "/icons/a.ico");  // the declined name is proposed next

  ChooseSave("/icons/a.ico");
  Answer(MessageAnswer::Yes);
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::Saved);
  EXPECT_EQ(platform.files["/icons/a.ico"].size(), 766u);
  EXPECT_EQ(ed.document.title, "a.ico");
}

TEST_F(SaveTest, CancelChangesNothing) {
  ed.document.dialogFileName = "/x/y.ico";
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::Cancelled);
  EXPECT_EQ(ed.document.dialogFileName, "/x/y.ico");
  EXPECT_EQ(ed.document.title, "無題");
  EXPECT_TRUE(platform.files.empty());
}

TEST_F(SaveTest, UnwritableFolderShowsAMessageAndKeepsNamesAndOldFile) {
  // Gives the document a title of its own, so that a kept name can be told from the default one
  // below.
  ChooseSave("/icons/first.ico");
  AnswerAll(ed, platform, SaveIconAs(ed, platform));
  platform.unwritableFolders.insert("/locked");
  platform.files["/locked/b.ico"] = {7};
  ChooseSave("/locked/b.ico");
  Answer(MessageAnswer::Yes);  // overwrite
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::WriteFailed);
  // The first save went to a new path and asked nothing, so message 0 is the overwrite question
  // and message 1 the failure.
  ASSERT_EQ(Told().size(), 2u);
  EXPECT_NE(Told()[1].text.find("/locked/b.ico"), std::string::npos);
  EXPECT_EQ(Told()[1].title, "first.ico - ♪ドトラ[qumi soft♪アプリ]");
  EXPECT_EQ(platform.files["/locked/b.ico"], std::vector<std::uint8_t>{7});
  EXPECT_EQ(WindowCaption(ed), "first.ico - ♪ドトラ[qumi soft♪アプリ]");
}

TEST_F(SaveTest, TargetThatIsAFolderIsAFailure) {
  platform.folders.insert("/icons/dir.ico");
  ChooseSave("/icons/dir.ico");
  // Ready for an overwrite question about the existing path; whether one is asked is not checked,
  // just the result and the title.
  Answer(MessageAnswer::Yes);
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::WriteFailed);
  EXPECT_EQ(ed.document.title, "無題");
}

struct NewCase {
  const char* name;
  std::vector<MessageAnswer> answers;
  std::optional<std::string> savePath;
  bool unwritable;
  bool cleared;
  bool written;
  // Tests are named by the case, not by its bytes.
  friend void PrintTo(const NewCase& c, std::ostream* os) { *os << c.name; }
};

class NewImageCases : public SaveTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewImageCases, ClearsUnlessCancelledOrTheSaveFailed) {
  const NewCase& c = GetParam();
  Click(1, 4, 4);
  // Taken after the click, so the snapshot holds the drawn cell and the undo at the end has it to
  // bring back.
  SaveUndo(ed.document);
  for (auto a : c.answers) Answer(a);
  if (c.savePath) ChooseSave(*c.savePath);
  if (c.unwritable) platform.unwritableFolders.insert("/locked");
  ToolbarClick(ed, platform, kCmdNew);
  AnswerAll(ed, platform);
  EXPECT_EQ(Told()[0].text, "現在の編集を保存しますか?");
  EXPECT_EQ(Told()[0].title, "無題 - ♪ドトラ[qumi soft♪アプリ]");
  EXPECT_EQ(Told()[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(Cells(4, 4, 1, 1), Art{c.cleared ? "." : "#"});
  EXPECT_EQ(platform.files.size(), c.written ? 1u : 0u);
  // New takes no snapshot: undo brings back the drawing.
  ToolbarClick(ed, platform, kCmdUndo);
  EXPECT_EQ(Cells(4, 4, 1, 1), Art{"#"});
}

// After Yes, cancelling the save dialog still clears the drawing, with nothing written. It stays
// after Cancel at the question or a failed write.
INSTANTIATE_TEST_SUITE_P(
    New, NewImageCases,
    ::testing::Values(NewCase{"No", {MessageAnswer::No}, std::nullopt, false, true, false},
                      NewCase{"Cancel", {MessageAnswer::Cancel}, std::nullopt, false, false, false},
                      NewCase{"YesAndSaved", {MessageAnswer::Yes}, "/icons/n.ico", false, true, true},
                      NewCase{"YesThenDialogCancelled", {MessageAnswer::Yes}, std::nullopt, false, true, false},
                      NewCase{"YesButSaveFailed", {MessageAnswer::Yes}, "/locked/n.ico", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, NewKeepsNamesAndAsksEvenRightAfterASave) {
  ChooseSave("/icons/a.ico");
  AnswerAll(ed, platform, SaveIconAs(ed, platform));
  Answer(MessageAnswer::No);
  AnswerAll(ed, platform, NewImage(ed, platform));
  // The save to a new path asked nothing, so the one message is New's question, put even though
  // nothing was drawn since.
  EXPECT_EQ(Told().size(), 1u);
  EXPECT_EQ(WindowCaption(ed), "a.ico - ♪ドトラ[qumi soft♪アプリ]");
  EXPECT_EQ(ed.document.dialogFileName, "/icons/a.ico");
}

}  // namespace
}  // namespace dotora::test
