// Saving onto a real, completely full file system (a tiny tmpfs mounted
// for the test, which needs root): the old icon keeps its bytes, no file
// is left behind, the user is told, and the document keeps its name.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "support/Answering.h"
#include "app/Companion.h"
#include "app/Startup.h"
#include "model/Editor.h"
#include "io/SaveCommands.h"
#include "support/DiskPlatform.h"
#include "support/ScratchFolder.h"

namespace dotora::test {
namespace {

const char* const kDiskFull = "ディスクの空き容量が足りません";

class FullDisk : public ::testing::Test {
 protected:
  // A skip leaves SetUp before mounted_ is set. TearDown still runs then, and must not unmount
  // what was never mounted.
  void SetUp() override {
    // The tmpfs covers the scratch folder itself, so what is put at Path() after this call lies on
    // the 64 KB disk.
    if (mount("tmpfs", disk_.Root().c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
      GTEST_SKIP() << "skipped: a tmpfs cannot be mounted here (" << std::strerror(errno)
                   << "); the full-disk cases need root";
    }
    mounted_ = true;
    PutFile(Path("old.ico"), oldIcon_);
  }
  // The editor's data folder ("dotora") is made on this disk at start-up.
  void TearDown() override {
    // MNT_DETACH takes the disk out of the tree at once, even if a file on it is still open, where
    // a plain unmount would fail as busy.
    if (mounted_) umount2(disk_.Root().c_str(), MNT_DETACH);
  }

  std::string Path(const std::string& name) const { return disk_.Path(name); }

  // Fills the disk to its last byte.
  void Fill() {
    FILE* filler = std::fopen(Path("filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    std::vector<char> block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::setvbuf(filler, nullptr, _IONBF, 0);
    // When a whole block no longer fits there may still be room for some bytes, so single ones
    // follow until even one is refused.
    while (std::fwrite(block.data(), 1, 1, filler) == 1) {
    }
    std::fclose(filler);
  }

  // Has to run before Fill, because start-up makes the data folder on this disk. The red box is an
  // edit not yet saved, and a colour that a test can read back.
  void Start(const std::string& commandLine = "") {
    platform.appDataFolder = Path("");
    platform.appDataFolder.pop_back();
    platform.programFolder = "/opt/apps/dotora";
    StartUp(ed, platform, commandLine);
    ed.document.image.FilledBox(0, 0, 32, 32, PaletteIndex{12});  // red
  }

  // Needs Fill first, since "filler" is among the expected names. Comparing the exact set catches
  // a leftover or half-written file as well as a missing one. The count allows no message but the
  // failure, so a test that was asked a question erases it first.
  void ExpectDiskUnchangedAndToldOnce() {
    EXPECT_EQ(FileBytes(Path("old.ico")), oldIcon_);
    EXPECT_EQ(NamesIn(disk_.Root()), (std::set<std::string>{"dotora", "old.ico", "filler"}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages.back().text.find(kDiskFull), std::string::npos) << platform.messages.back().text;
  }

  ScratchFolder disk_;
  bool mounted_ = false;
  std::vector<std::uint8_t> oldIcon_ = std::vector<std::uint8_t>(766, 0x11);
  DiskPlatform platform;
  Editor ed;
};

TEST_F(FullDisk, SaveOverTheIconKeepsItsBytesAndTheDocumentsName) {
  Start();
  Fill();
  platform.saveDialogAnswers.push_back(FakePlatform::Choice(Path("old.ico")));
  platform.messageAnswers.push_back(MessageAnswer::Yes);  // overwrite
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::WriteFailed);
  platform.messages.erase(platform.messages.begin());  // the overwrite question
  ExpectDiskUnchangedAndToldOnce();
  EXPECT_EQ(ed.document.title, "無題");
}

TEST_F(FullDisk, SaveToANewNameLeavesNoFile) {
  Start();
  Fill();
  platform.saveDialogAnswers.push_back(FakePlatform::Choice(Path("new.ico")));
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::WriteFailed);
  ExpectDiskUnchangedAndToldOnce();
  EXPECT_EQ(WindowCaption(ed), CaptionFor("無題"));
}

TEST_F(FullDisk, NewThenYesThenAFailedSaveKeepsThePicture) {
  Start();
  Fill();
  platform.messageAnswers.push_back(MessageAnswer::Yes);  // save the current edit
  platform.saveDialogAnswers.push_back(FakePlatform::Choice(Path("new.ico")));
  AnswerAll(ed, platform, NewImage(ed, platform));
  platform.messages.erase(platform.messages.begin());  // the question
  ExpectDiskUnchangedAndToldOnce();
  // Still the red of palette index 12: New did not clear the picture once the save had failed.
  EXPECT_EQ(static_cast<ColourWord>(ed.document.image.ReadPixel(5, 5, KeyColour(platform))), MakeColour(255, 0, 0));
}

TEST_F(FullDisk, CompanionHandOffWritesNothingAndSendsNothing) {
  // With the companion's window present, an empty sentMessages means that the hand-off was held
  // back, not that nobody was there to receive it.
  platform.topLevelWindows.insert(kCompanionTitle);
  Start("qmap");
  // The checks below prove something only if the data folder is on the disk that Fill uses up.
  ASSERT_EQ(ed.settings.dataFolder, Path("dotora"));
  Fill();
  CloseRequest(ed, platform);
  AnswerAll(ed, platform);
  EXPECT_TRUE(platform.sentMessages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(Path("dotora")));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find(kDiskFull), std::string::npos);
}

TEST_F(FullDisk, AReadOnlyDiskIsNamedAsSuch) {
  Start();
  // Remounting keeps the files already there, and must follow Start, which creates the data
  // folder. Fill is not called, so the names at the end lack "filler".
  ASSERT_EQ(mount("tmpfs", disk_.Root().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
      << std::strerror(errno);
  platform.saveDialogAnswers.push_back(FakePlatform::Choice(Path("new.ico")));
  EXPECT_EQ(AnswerAll(ed, platform, SaveIconAs(ed, platform)), SaveResult::WriteFailed);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("読み取り専用のディスク"), std::string::npos);
  EXPECT_EQ(NamesIn(disk_.Root()), (std::set<std::string>{"dotora", "old.ico"}));
}

}  // namespace
}  // namespace dotora::test
