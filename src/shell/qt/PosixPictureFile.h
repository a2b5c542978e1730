#pragma once
// A file held open for reading by its descriptor: opened without blocking
// (a name that is a named pipe or a device cannot hang the window), then
// read at any offset, and read in order by the shared decoders. Holding the
// descriptor keeps the bytes: a file renamed over the name meanwhile is
// another file, not this one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora {

class PosixFile {
 public:
  // None when the name cannot be opened for reading.
  static std::unique_ptr<PosixFile> Open(const std::string& path);
  ~PosixFile();
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int Descriptor() const { return fd_; }
  FileStatus Status() const;
  // At most maxBytes from `offset`; none when reading fails.
  std::optional<std::vector<std::uint8_t>> ReadAt(std::uint64_t offset, std::size_t maxBytes) const;

 private:
  explicit PosixFile(int fd) : fd_(fd) {}
  int fd_;
};

// The open file from its start, for a decoder.
class PosixFileSource : public ByteSource {
 public:
  explicit PosixFileSource(const PosixFile& file) : file_(file) {}
  std::size_t Read(std::uint8_t* out, std::size_t size) override;

 private:
  const PosixFile& file_;
  std::uint64_t at_ = 0;
};

}  // namespace dotora
