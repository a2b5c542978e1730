#pragma once
// Opening a picture file for reading only when it is a regular file, in a
// way that cannot block: a name swapped for a named pipe or a device after
// it was inspected is refused instead of hanging the window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace dotora {

// A descriptor of the regular file at `path`, in blocking mode for reading;
// -1 when it cannot be opened or is not a regular file.
inline int OpenRegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace dotora
