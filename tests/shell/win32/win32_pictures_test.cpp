// Picture files on Windows, run as a Windows program (under Wine in the tests).
#ifdef _WIN32
#include <gtest/gtest.h>
#include <windows.h>

#include "shell/win32/Win32Platform.h"
#include "shell/win32/Win32Services.h"
#include "support/PictureBytes.h"
#include "support/ScratchFolder.h"

namespace dotora::win32 {
namespace {

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(std::filesystem::u8path(path), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture file is held open, shared with readers only, from its first
// read to its last decoded row: nobody writes it, renames another file over
// it or deletes it meanwhile, and WIC decodes the bitmap through the held
// handle. Once it is closed, all of that works again.
TEST(Win32Pictures, AnOpenPictureKeepsWritersOut) {
  test::ScratchFolder folder;
  const std::string path = folder.Path("held.bmp"), other = folder.Path("other.bmp");
  const std::vector<std::uint8_t> bitmap = test::BmpBytes(4, 3);
  Write(path, bitmap);
  Write(other, test::BmpBytes(9000, 9000, 0));
  Win32Platform platform;
  auto file = platform.OpenPictureFile(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Status().kind, FileStatus::Kind::Regular);
  EXPECT_EQ(file->Status().size, bitmap.size());
  EXPECT_EQ(file->ReadHead(2), (std::vector<std::uint8_t>{'B', 'M'}));

  const HANDLE writer =
      CreateFileW(FilePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  EXPECT_FALSE(MoveFileExW(FilePath(other).c_str(), FilePath(path).c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(DeleteFileW(FilePath(path).c_str()));

  PictureRequest request;
  request.format = PictureFormat::Bmp;
  request.background = kWhite;
  const LoadedPicture loaded = file->Decode(request);
  ASSERT_EQ(loaded.status, LoadedPicture::Status::Ok) << loaded.error;
  EXPECT_EQ(loaded.picture.width, 4);
  EXPECT_EQ(loaded.picture.height, 3);
  EXPECT_EQ(loaded.picture.At(3, 2), MakeColour(0x80, 0x80, 0x80));

  file.reset();
  EXPECT_TRUE(MoveFileExW(FilePath(other).c_str(), FilePath(path).c_str(), MOVEFILE_REPLACE_EXISTING));
}

// A folder, or a name that is not there, is no picture file to open.
TEST(Win32Pictures, OnlyFilesOpen) {
  test::ScratchFolder folder;
  Win32Platform platform;
  EXPECT_FALSE(platform.OpenPictureFile(folder.Path("missing.png")));
  auto opened = platform.OpenPictureFile(folder.Path(""));
  EXPECT_TRUE(!opened || opened->Status().kind != FileStatus::Kind::Regular);
}

}  // namespace
}  // namespace dotora::win32
#endif
