// The Win32 services, run as a Windows program (under Wine in the tests).
#ifdef _WIN32
#include "shell/win32/Win32Services.h"

#include <gtest/gtest.h>
#include <windows.h>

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
  ASSERT_TRUE(platform.WriteFileAtomically(path, std::vector<std::uint8_t>(2000, 7)).ok);
  ASSERT_TRUE(platform.WriteFileAtomically(path, {1, 2, 3}).ok);
  EXPECT_EQ(dotora::test::FileBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(platform.WriteFileAtomically(AnsiToUtf8(temp) + "no-such-folder\\x.bin", {1}).ok);
  DeleteFileA((std::string(temp) + "dotora-win32-test.bin").c_str());
}

TEST(Win32, TitlesOutsideTheCodePageFindNothing) {
  if (GetACP() == 932) GTEST_SKIP() << "Japanese code page: the title is expressible";
  EXPECT_EQ(FindWindowByTitle("♪ナビロ[qumi soft♪アプリ]"), nullptr);
}

}  // namespace
}  // namespace dotora::win32
#endif
