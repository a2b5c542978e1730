/*
 * Reads an open file by position with pread, which never moves the descriptor's own offset, so
 * reads through ReadAt and a PosixFileSource on the same file don't disturb each other.
 */
#include "shell/qt/PosixPictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dotora {

std::unique_ptr<PosixFile> PosixFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Blocking again for the reads: a regular file never waits long, and
  // anything else is refused by its status before it is read.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<PosixFile>(new PosixFile(fd));
}

PosixFile::~PosixFile() { ::close(fd_); }

FileStatus PosixFile::Status() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) return {FileStatus::Kind::Missing, 0};
  if (S_ISDIR(info.st_mode)) return {FileStatus::Kind::Folder, 0};
  if (!S_ISREG(info.st_mode)) return {FileStatus::Kind::Special, 0};
  return {FileStatus::Kind::Regular, static_cast<std::uint64_t>(info.st_size)};
}

std::optional<std::vector<std::uint8_t>> PosixFile::ReadAt(std::uint64_t offset, std::size_t maxBytes) const {
  // The status is taken afresh at each call, so the range is judged by the file's present size.
  return ReadFileRange(Status(), offset, maxBytes, [this](std::uint8_t* out, std::size_t size, std::uint64_t at) {
    for (;;) {
      const ssize_t n = ::pread(fd_, out, size, static_cast<off_t>(at));
      if (n < 0 && errno == EINTR) continue;
      return static_cast<long long>(n);
    }
  });
}

std::size_t PosixFileSource::Read(std::uint8_t* out, std::size_t size) {
  for (;;) {
    const ssize_t n = ::pread(file_.Descriptor(), out, size, static_cast<off_t>(at_));
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both give 0. A 10-byte file read 8 at a time typically gives 8,
    // 2, then 0.
    if (n <= 0) return 0;
    at_ += static_cast<std::uint64_t>(n);
    return static_cast<std::size_t>(n);
  }
}

}  // namespace dotora
