// Picture files on Windows, run as a Windows program (under Wine in the tests).
#ifdef _WIN32
#include <gtest/gtest.h>
#include <cstring>
#include <windows.h>

#include "pixels/Scaling.h"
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
// it or deletes it meanwhile, and the bitmap read through the held handle
// decodes. Once it is closed, all of that works again.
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

  const auto whole = file->ReadHead(bitmap.size());
  ASSERT_TRUE(whole);
  PictureRequest request;
  request.format = PictureFormat::Bmp;
  request.background = kWhite;
  request.bytes = *whole;
  request.averageTo = 0;  // the whole picture
  const LoadedPicture loaded = file->Decode(request);
  ASSERT_EQ(loaded.status, LoadedPicture::Status::Ok) << loaded.error;
  EXPECT_EQ(loaded.picture.width, 4);
  EXPECT_EQ(loaded.picture.height, 3);
  EXPECT_EQ(loaded.picture.At(3, 2), MakeColour(0x80, 0x80, 0x80));
  // As the import asks for it: the rows averaged as they are decoded, the
  // same as the whole picture averaged.
  request.averageTo = 32;
  const LoadedPicture averaged = file->Decode(request);
  ASSERT_EQ(averaged.status, LoadedPicture::Status::Ok) << averaged.error;
  EXPECT_EQ(averaged.picture.pixels, ScaleAreaAverage(loaded.picture, 32, 32).pixels);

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
// Many programs put a picture on the clipboard as the registered format
// "PNG" beside a bitmap (or instead of one): the PNG is read first, through
// the one PNG decoder, with the same judging as every clipboard picture.
void PutOnClipboard(UINT format, const std::vector<std::uint8_t>& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  SetClipboardData(format, memory);
}

TEST(Win32Pictures, TheClipboardsPngIsReadBeforeItsBitmap) {
  const std::vector<std::uint8_t> redPng = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
      0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD, 0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49,
      0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x44, 0x0C, 0x10, 0x0A, 0x00, 0x1F, 0xEE, 0x03, 0xFD,
      0x8B, 0x5F, 0x14, 0xD4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // A 1 x 1 blue bitmap beside it.
  std::vector<std::uint8_t> blueDib(sizeof(BITMAPINFOHEADER) + 4, 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(blueDib.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = header->biHeight = 1;
  header->biPlanes = 1;
  header->biBitCount = 24;
  blueDib[sizeof(BITMAPINFOHEADER)] = 0xFF;
  const UINT png = RegisterClipboardFormatW(L"PNG");
  const std::vector<std::uint8_t> damagedPng(redPng.begin(), redPng.begin() + 50);
  const std::vector<std::uint8_t> damagedDib(blueDib.begin(), blueDib.begin() + 20);
  Win32Platform platform;
  // A PNG that reads (or is too large) is the answer; one that does not, or
  // other bytes under the name "PNG", give way to a bitmap that reads; when
  // neither reads, the PNG's reason is said.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png, dib;
    ClipboardPicture::Kind kind;
    ColourWord colour;
    const char* why;
  };
  const Case cases[] = {
      {"a PNG beside the bitmap", redPng, blueDib, ClipboardPicture::Kind::Picture, MakeColour(255, 0, 0), ""},
      {"no PNG: the bitmap", {}, blueDib, ClipboardPicture::Kind::Picture, MakeColour(0, 0, 255), ""},
      {"a PNG too large for a paste", dotora::test::PngBytes(5000, 5000), blueDib, ClipboardPicture::Kind::TooLarge,
       0, ""},
      {"a damaged PNG beside the bitmap", damagedPng, blueDib, ClipboardPicture::Kind::Picture,
       MakeColour(0, 0, 255), ""},
      {"a JPEG named PNG beside the bitmap", dotora::test::JpegBytes(5000, 5000), blueDib,
       ClipboardPicture::Kind::Picture, MakeColour(0, 0, 255), ""},
      {"a damaged PNG beside a damaged bitmap", damagedPng, damagedDib, ClipboardPicture::Kind::Unreadable, 0, ""},
      {"a JPEG named PNG alone", dotora::test::JpegBytes(5000, 5000), {}, ClipboardPicture::Kind::Unreadable, 0,
       "PNG ではありません"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (!c.dib.empty()) PutOnClipboard(CF_DIB, c.dib);
    if (!c.png.empty()) PutOnClipboard(png, c.png);
    CloseClipboard();
    const ClipboardPicture got = platform.GetClipboardPicture(4'194'304);
    EXPECT_EQ(got.kind, c.kind) << c.name << ": " << got.why;
    if (c.kind == ClipboardPicture::Kind::Picture) {
      ASSERT_GT(got.picture.width, 0) << c.name;
      EXPECT_EQ(got.picture.At(0, 0), c.colour) << c.name;
    }
    if (c.kind == ClipboardPicture::Kind::Unreadable) {
      EXPECT_FALSE(got.why.empty()) << c.name;
      if (*c.why != '\0') {
        EXPECT_EQ(got.why, c.why) << c.name;
      }
    }
  }
}

}  // namespace dotora::win32
#endif
