#pragma once
// Where a decoder's bytes come from, read once from the start in order: an
// open file (each shell has its own) or bytes in memory.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace dotora {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` next bytes into `out`; how many were read, 0 at the end
  // or when reading fails.
  virtual std::size_t Read(std::uint8_t* out, std::size_t size) = 0;
};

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
