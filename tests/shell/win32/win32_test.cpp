// The Win32 services, run as a Windows program (under Wine in the tests).
#ifdef _WIN32
#include "shell/win32/Win32Services.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/FileReplace.h"
#include "shell/win32/Win32Platform.h"
#include "support/ScratchFolder.h"

namespace dotora::win32 {
namespace {

TEST(Win32, CopyDataRecordIsTheAnsiTextAndItsNul) {
  CopyData data;
  ASSERT_TRUE(MakeCopyData("123_1", &data));
  EXPECT_EQ(data.dwData, 0u);
  EXPECT_EQ(data.cbData, 6u);
  EXPECT_EQ(std::string(data.bytes.data(), 5), "123_1");
  EXPECT_EQ(data.bytes.back(), '\0');
}

TEST(Win32, ShellFoldersAndProgramFolder) {
  EXPECT_FALSE(ShellFolder(kCsidlAppData).empty());
  EXPECT_FALSE(ShellFolder(kCsidlDesktop).empty());
  const std::string program = ProgramFolder();
  EXPECT_FALSE(program.empty());
  EXPECT_NE(program.back(), '\\');
  EXPECT_TRUE(Exists(program));
}

TEST(Win32, SystemColoursAreColourWords) {
  EXPECT_EQ(SystemColour(COLOR_WINDOW), static_cast<ColourWord>(GetSysColor(COLOR_WINDOW)) & 0xFFFFFF);
}

TEST(Win32, AtomicWriteReplacesAndKeepsOnFailure) {
  Win32Platform platform;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string path = AnsiToUtf8(temp) + "dotora-win32-test.bin";
  ASSERT_TRUE(platform.WriteFileAtomically(path, std::vector<std::uint8_t>(2000, 7)).Ok());
  ASSERT_TRUE(platform.WriteFileAtomically(path, {1, 2, 3}).Ok());
  EXPECT_EQ(dotora::test::FileBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(platform.WriteFileAtomically(AnsiToUtf8(temp) + "no-such-folder\\x.bin", {1}).Ok());
  DeleteFileA((std::string(temp) + "dotora-win32-test.bin").c_str());
}

// The batch's -o folder, held: it cannot be moved or renamed while the
// program runs, so no icon lands in a new folder of the old name. The
// hold lasts until the test program ends: the folder is left empty, and
// the next run removes it.
TEST(Win32, AHeldFolderCannotBeMoved) {
  Win32Platform platform;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = AnsiToUtf8(temp) + "dotora-held-folder", moved = folder + "-moved";
  RemoveDirectoryW(Wide(folder).c_str());
  RemoveDirectoryW(Wide(moved).c_str());
  ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
  EXPECT_EQ(platform.HoldFolder(folder), folder);
  EXPECT_FALSE(MoveFileW(Wide(folder).c_str(), Wide(moved).c_str()));
  EXPECT_EQ(GetFileAttributesW(Wide(moved).c_str()), INVALID_FILE_ATTRIBUTES);
  // Icons are still written into it.
  EXPECT_TRUE(platform.WriteNewFileAtomically(folder + "\\a.ico", {1, 2, 3}).Ok());
  DeleteFileW(Wide(folder + "\\a.ico").c_str());
}

// One folder spelt several ways is one folder for the icons' names: by
// its path, with "\\?\" and "\\.\" in front, through "..", and in other
// capitals; another folder is another.
TEST(Win32, NameKeysTellFoldersApartByIdentityNotSpelling) {
  Win32Platform platform;
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::string base = Utf8(temp) + "dotora-spellings", other = base + "-other";
  CreateDirectoryW(Wide(base).c_str(), nullptr);
  CreateDirectoryW(Wide(other).c_str(), nullptr);
  const std::string key = platform.NameKey(base + "\\a.ico");
  for (const std::string& spelling : {"\\\\?\\" + base + "\\a.ico", "\\\\.\\" + base + "\\a.ico",
                                      base + "\\..\\dotora-spellings\\A.ICO", base + "/a.ico"}) {
    EXPECT_EQ(platform.NameKey(spelling), key) << spelling;
  }
  EXPECT_NE(platform.NameKey(other + "\\a.ico"), key);
  EXPECT_NE(platform.NameKey(base + "\\b.ico"), key);
  RemoveDirectoryW(Wide(base).c_str());
  RemoveDirectoryW(Wide(other).c_str());
}

// Removes a folder and the files in it (long names included); the count of
// names it held.
int RemoveFolderWithFiles(const std::string& folder) {
  int names = 0;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(FilePath(folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (found.cFileName[0] == L'.') continue;
      ++names;
      DeleteFileW(FilePath(folder + "\\" + Utf8(found.cFileName)).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(Wide(folder).c_str());
  return names;
}

// Names near NTFS's limit of 255 characters (the first puts the whole path
// past MAX_PATH) and a Japanese one: saved, replaced, and seen to exist (so
// the overwrite question is asked), with nothing else left in the folder.
TEST(Win32, LongNamesSavePastMaxPath) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::string folder = Utf8(temp) + "dotora-long-names";
  RemoveFolderWithFiles(folder);  // what an interrupted run left
  ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
  std::string japanese;
  for (int i = 0; i < 80; ++i) japanese += "あ";
  const std::vector<std::uint8_t> first(766, 0x11), second(766, 0x22);
  ASSERT_GE(Wide(folder).size() + 251, static_cast<std::size_t>(MAX_PATH));  // the first name's path
  for (const std::string& name : {std::string(246, 'a') + ".ico", japanese + ".ico"}) {
    const std::string path = folder + "\\" + name;
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), path, first)) << name.size();
    EXPECT_TRUE(Exists(path));
    EXPECT_FALSE(ReplaceFileContents(SystemFileSteps(), path, second)) << name.size();
    const HANDLE file = CreateFileW(FilePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::vector<std::uint8_t> read(2000);
    DWORD got = 0;
    ReadFile(file, read.data(), static_cast<DWORD>(read.size()), &got, nullptr);
    CloseHandle(file);
    read.resize(got);
    EXPECT_EQ(read, second);
  }
  EXPECT_EQ(RemoveFolderWithFiles(folder), 2);
}

TEST(Win32, TitlesOutsideTheCodePageFindNothing) {
  if (GetACP() == 932) GTEST_SKIP() << "Japanese code page: the title is expressible";
  EXPECT_EQ(FindWindowByTitle("♪ナビロ[qumi soft♪アプリ]"), nullptr);
}

}  // namespace
}  // namespace dotora::win32
#endif
