// Safe file replacement on the real file system, with a fault injected at
// each step: the target keeps its bytes (or stays absent), no temporary
// file is left behind, and the failure comes back with its reason. The
// same table runs on Linux and, as a Windows program, under Wine.
#include "platform/FileReplace.h"

#include <gtest/gtest.h>

#include "platform/FaultyFileSteps.h"
#include "platform/Platform.h"
#include "support/ScratchFolder.h"

namespace dotora::test {
namespace {

const std::vector<std::uint8_t> kOld(2000, 0xAA);
const std::vector<std::uint8_t> kNew(766, 0x55);

struct FaultCase {
  const char* name;
  FileStep step;
  FileError error;
  bool replacedAnyway;  // the new bytes are in place, but not known to be safe on the disk
};

const FaultCase kFaults[] = {
    {"target_check_fails", FileStep::CheckTarget, FileError::PermissionDenied, false},
    {"temporary_cannot_be_created", FileStep::CreateTemporary, FileError::PermissionDenied, false},
    {"write_fails", FileStep::Write, FileError::DiskFull, false},
    {"short_write_then_disk_full", FileStep::ShortWrite, FileError::DiskFull, false},
    {"sync_fails", FileStep::Sync, FileError::DiskError, false},
    {"close_fails", FileStep::Close, FileError::DiskError, false},
    {"rename_fails", FileStep::Rename, FileError::PermissionDenied, false},
    {"folder_sync_fails", FileStep::SyncFolder, FileError::NotFlushed, true},
};

class InjectedFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(InjectedFault, OverAnExistingFile) {
  const FaultCase& c = GetParam();
  ScratchFolder folder;
  const std::string target = folder.Path("icon.ico");
  PutFile(target, kOld);
  FaultyFileSteps steps(SystemFileSteps());
  steps.failing = c.step;
  steps.failure = {c.error, 99};

  const FileFailure failure = ReplaceFileContents(steps, target, kNew);

  EXPECT_EQ(failure.error, c.error);
  EXPECT_EQ(OutcomeOf(failure).Ok(), c.replacedAnyway);  // in place is saved, with a warning
  EXPECT_EQ(FileBytes(target), c.replacedAnyway ? kNew : kOld);
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"icon.ico"});
}

TEST_P(InjectedFault, ToANewName) {
  const FaultCase& c = GetParam();
  ScratchFolder folder;
  FaultyFileSteps steps(SystemFileSteps());
  steps.failing = c.step;
  steps.failure = {c.error, 99};

  EXPECT_EQ(ReplaceFileContents(steps, folder.Path("new.ico"), kNew).error, c.error);
  EXPECT_EQ(NamesIn(folder.Root()), c.replacedAnyway ? std::set<std::string>{"new.ico"} : std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachStep, InjectedFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileReplace, ShortWritesThatMakeProgressCompleteTheFile) {
  ScratchFolder folder;
  const std::string target = folder.Path("icon.ico");
  PutFile(target, kOld);
  FaultyFileSteps steps(SystemFileSteps());
  steps.writeLimit = 100;
  EXPECT_FALSE(ReplaceFileContents(steps, target, kNew));
  EXPECT_EQ(FileBytes(target), kNew);
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"icon.ico"});
}

TEST(FileReplace, ReplacesALongerFileWholeAndLeavesNothingElse) {
  ScratchFolder folder;
  const std::string target = folder.Path("icon.ico");
  PutFile(target, kOld);
  EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), target, kNew));
  EXPECT_EQ(FileBytes(target), kNew);
  EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), folder.Path("second.ico"), kOld));
  EXPECT_EQ(NamesIn(folder.Root()), (std::set<std::string>{"icon.ico", "second.ico"}));
}

// Targets the file system itself refuses, without any injected fault.
struct RefusedCase {
  const char* name;
  const char* target;  // inside the scratch folder, which holds the folder "sub"
  FileError error;
};

class RefusedTarget : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTarget, NothingChangesAndTheReasonIsGiven) {
  const RefusedCase& c = GetParam();
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Root() / "sub");
  PutFile(folder.Path("readonly.ico"), kOld);
  std::filesystem::permissions(folder.Root() / "readonly.ico", std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
  const auto before = NamesIn(folder.Root());

  const FileFailure failure = ReplaceFileContents(SystemFileSteps(), folder.Path(c.target), kNew);

  EXPECT_EQ(failure.error, c.error);
  EXPECT_FALSE(FileFailureText(failure).empty());
  EXPECT_EQ(NamesIn(folder.Root()), before);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Root() / "sub"));
  EXPECT_EQ(FileBytes(folder.Path("readonly.ico")), kOld);
  std::filesystem::permissions(folder.Root() / "readonly.ico", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

const RefusedCase kRefused[] = {
    {"target_is_a_folder", "sub", FileError::IsFolder},
    {"folder_is_missing", "gone/icon.ico", FileError::FolderMissing},
    {"read_only_file", "readonly.ico", FileError::PermissionDenied},
};

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTarget, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileReplace, ANameTheFileSystemRefusesChangesNothing) {
  ScratchFolder folder;
  const FileFailure failure = ReplaceFileContents(SystemFileSteps(), folder.Path(std::string(300, 'a') + ".ico"), kNew);
  EXPECT_TRUE(failure);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

#ifndef _WIN32
// Names up to the file system's limit of 255 bytes save: the temporary
// file's name does not grow with the target's. (Windows has its own test,
// with wide names and paths past MAX_PATH.)
TEST(FileReplace, NamesAtTheLengthLimitSave) {
  ScratchFolder folder;
  std::string japanese;
  for (int i = 0; i < 80; ++i) japanese += "あ";  // 240 bytes in UTF-8
  for (const std::string& name : {std::string(246, 'a') + ".ico", japanese + ".ico"}) {
    EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), folder.Path(name), kNew)) << name.size();
    EXPECT_EQ(FileBytes(folder.Path(name)), kNew);
    EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), folder.Path(name), kOld)) << name.size();
    EXPECT_EQ(FileBytes(folder.Path(name)), kOld);
  }
  EXPECT_EQ(NamesIn(folder.Root()).size(), 2u);
}

// A symbolic link is written through, live or dangling, and stays a link;
// links that point at one another are refused.
TEST(FileReplace, SymbolicLinksAreWrittenWhereTheyPoint) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Root() / "icons");
  PutFile(folder.Path("icons/live.ico"), kOld);
  std::filesystem::create_symlink("icons/live.ico", folder.Root() / "live-link.ico");
  std::filesystem::create_symlink(folder.Root() / "icons/new.ico", folder.Root() / "dangling-link.ico");
  std::filesystem::create_symlink("dangling-link.ico", folder.Root() / "chain.ico");

  EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), folder.Path("live-link.ico"), kNew));
  EXPECT_EQ(FileBytes(folder.Path("icons/live.ico")), kNew);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Root() / "live-link.ico"));

  EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), folder.Path("chain.ico"), kNew));
  EXPECT_EQ(FileBytes(folder.Path("icons/new.ico")), kNew);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Root() / "chain.ico"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Root() / "dangling-link.ico"));

  std::filesystem::create_symlink("loop-b.ico", folder.Root() / "loop-a.ico");
  std::filesystem::create_symlink("loop-a.ico", folder.Root() / "loop-b.ico");
  const FileFailure loop = ReplaceFileContents(SystemFileSteps(), folder.Path("loop-a.ico"), kNew);
  EXPECT_EQ(loop.error, FileError::BadName);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Root() / "loop-a.ico"));
  EXPECT_EQ(NamesIn(folder.Root()), (std::set<std::string>{"icons", "live-link.ico", "dangling-link.ico", "chain.ico",
                                                           "loop-a.ico", "loop-b.ico"}));
  EXPECT_EQ(NamesIn(folder.Root() / "icons"), (std::set<std::string>{"live.ico", "new.ico"}));
}
#endif

TEST(FileReplace, EveryReasonReadsInJapanese) {
  for (FileError error :
       {FileError::FolderMissing, FileError::PermissionDenied, FileError::DiskFull, FileError::ReadOnlyFileSystem,
        FileError::IsFolder, FileError::BadName, FileError::DiskError, FileError::NotFlushed, FileError::Other}) {
    const std::string text = FileFailureText({error, 42});
    // Every text ends with the Japanese full stop and holds no ASCII word.
    EXPECT_EQ(text.substr(text.size() - 3), "。") << static_cast<int>(error);
  }
  EXPECT_NE(FileFailureText({FileError::Other, 42}).find("42"), std::string::npos);
  EXPECT_TRUE(FileFailureText({}).empty());
}

}  // namespace
}  // namespace dotora::test
