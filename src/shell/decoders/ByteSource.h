#pragma once
// Where a decoder's bytes come from, read once from the start in order: an
// open file (each shell has its own) or bytes in memory.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "platform/Platform.h"

namespace dotora {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` next bytes into `out`; how many were read, 0 at the end
  // or when reading fails.
  virtual std::size_t Read(std::uint8_t* out, std::size_t size) = 0;
};

// At most maxBytes from `offset` of an open file whose status is `status`,
// through readAt(out, size, offset), which gives the bytes read: 0 at the
// end, a negative number when reading fails. None when the file is not a
// regular one or reading fails; a file cut meanwhile gives what is there.
template <typename ReadAt>
std::optional<std::vector<std::uint8_t>> ReadFileRange(const FileStatus& status, std::uint64_t offset,
                                                       std::size_t maxBytes, ReadAt readAt) {
  if (status.kind != FileStatus::Kind::Regular) return std::nullopt;
  const std::uint64_t left = status.size > offset ? status.size - offset : 0;
  std::vector<std::uint8_t> data(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, left)));
  std::size_t done = 0;
  while (done < data.size()) {
    const long long n = readAt(data.data() + done, data.size() - done, offset + done);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  data.resize(done);
  return data;
}

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Read(std::uint8_t* out, std::size_t size) override {
    const std::size_t n = std::min(size, bytes_.size() - at_);
    if (n > 0) std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace dotora
