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
  const FileStatus status = Status();
  if (status.kind != FileStatus::Kind::Regular) return std::nullopt;
  const std::uint64_t left = status.size > offset ? status.size - offset : 0;
  std::vector<std::uint8_t> data(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, left)));
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pread(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // the file was cut meanwhile: what is there
    done += static_cast<std::size_t>(n);
  }
  data.resize(done);
  return data;
}

std::size_t PosixFileSource::Read(std::uint8_t* out, std::size_t size) {
  for (;;) {
    const ssize_t n = ::pread(file_.Descriptor(), out, size, static_cast<off_t>(at_));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 0;
    at_ += static_cast<std::uint64_t>(n);
    return static_cast<std::size_t>(n);
  }
}

}  // namespace dotora
