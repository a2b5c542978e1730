#pragma once
// A file held open for reading by its handle, shared with readers only:
// while a picture is judged and decoded nobody may write, rename or delete
// it, so every decoder sees the bytes the probe judged. Read at any offset,
// or in order by the shared decoders.
#ifdef _WIN32
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora::win32 {

class OpenFile {
 public:
  // None when the name cannot be opened for reading (missing, a folder,
  // no permission, or opened for writing by someone else).
  static std::unique_ptr<OpenFile> Open(const std::string& path);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  void* Handle() const { return handle_; }
  FileStatus Status() const;
  // At most maxBytes from `offset`; none when reading fails.
  std::optional<std::vector<std::uint8_t>> ReadAt(std::uint64_t offset, std::size_t maxBytes) const;

 private:
  explicit OpenFile(void* handle) : handle_(handle) {}
  void* handle_;
};

// The open file from its start, for a decoder.
class OpenFileSource : public ByteSource {
 public:
  explicit OpenFileSource(const OpenFile& file) : file_(file) {}
  std::size_t Read(std::uint8_t* out, std::size_t size) override;

 private:
  const OpenFile& file_;
  std::uint64_t at_ = 0;
};

}  // namespace dotora::win32
#endif
