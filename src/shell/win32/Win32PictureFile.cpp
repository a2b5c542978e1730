/*
 * Opens a picture's file, tells its kind and length, and reads it by position. The ranged reader
 * and the in-order reader both pass an explicit offset with each read, so they can share one
 * handle without depending on its file pointer.
 */
#include "shell/win32/Win32PictureFile.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>

#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

namespace {
// Reads `size` bytes at `offset` with one positioned read; how many came.
DWORD ReadAtOffset(HANDLE handle, std::uint64_t offset, void* out, DWORD size) {
  // The 64-bit offset is split in two: 0x100000005 gives Offset 5 and OffsetHigh 1.
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  if (!ReadFile(handle, out, size, &got, &where)) return 0;  // ERROR_HANDLE_EOF past the end
  return got;
}

}  // namespace

std::unique_ptr<OpenFile> OpenFile::Open(const std::string& path) {
  // Shared with readers only: no writer, no rename over it, no delete,
  // until the picture is decoded.
  const HANDLE handle = CreateFileW(FilePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  // make_unique cannot reach the private constructor. The object now owns the handle and closes
  // it.
  return std::unique_ptr<OpenFile>(new OpenFile(handle));
}

OpenFile::~OpenFile() { CloseHandle(static_cast<HANDLE>(handle_)); }

FileStatus OpenFile::Status() const {
  const HANDLE handle = static_cast<HANDLE>(handle_);
  // Asked first, as a pipe or a console has no file size to report.
  if (GetFileType(handle) != FILE_TYPE_DISK) return {FileStatus::Kind::Special, 0};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return {FileStatus::Kind::Missing, 0};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileStatus::Kind::Folder, 0};
  return {FileStatus::Kind::Regular, (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow};
}

std::optional<std::vector<std::uint8_t>> OpenFile::ReadAt(std::uint64_t offset, std::size_t maxBytes) const {
  return ReadFileRange(Status(), offset, maxBytes, [this](std::uint8_t* out, std::size_t size, std::uint64_t at) {
    // One call asks for at most 1 MiB, which also keeps the size within a DWORD.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
    return static_cast<long long>(ReadAtOffset(static_cast<HANDLE>(handle_), at, out, want));
  });
}

std::size_t OpenFileSource::Read(std::uint8_t* out, std::size_t size) {
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
  const DWORD got = ReadAtOffset(static_cast<HANDLE>(file_.Handle()), at_, out, want);
  // Advances by what came, not by what was asked, so a short read skips nothing. A result of 0
  // means the end or a failed read.
  at_ += got;
  return got;
}

}  // namespace dotora::win32
#endif
