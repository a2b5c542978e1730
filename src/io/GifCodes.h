#pragma once
// The layer of a GIF file under its pictures: chains of sub-blocks, and an
// image's LZW codes read across them. The probe counts the codes and the
// reader decodes them through the same steps, so both see the same data.
#include <cstddef>
#include <cstdint>
#include <span>

namespace dotora::gif {

// Skips a chain of sub-blocks from `at`; false when the file ends inside it.
inline bool SkipSubBlocks(std::span<const std::uint8_t> b, std::size_t& at) {
  while (at < b.size()) {
    const std::size_t n = b[at++];
    if (n == 0) return true;
    at += n;
  }
  return false;
}

// The codes of an image's data (its sub-blocks from `at`), least
// significant bit first.
class CodeReader {
 public:
  CodeReader(std::span<const std::uint8_t> b, std::size_t at) : b_(b), at_(at) {}
  // The next code of `width` bits; -1 once the sub-blocks have ended.
  int Next(int width) {
    while (held_ < width) {
      const int byte = NextByte();
      if (byte < 0) return -1;
      bits_ |= static_cast<std::uint32_t>(byte) << held_;
      held_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    held_ -= width;
    return code;
  }

 private:
  int NextByte() {
    if (blockLeft_ == 0) {
      if (at_ >= b_.size() || b_[at_] == 0) return -1;
      blockLeft_ = b_[at_++];
    }
    if (at_ >= b_.size()) return -1;
    --blockLeft_;
    return b_[at_++];
  }

  std::span<const std::uint8_t> b_;
  std::size_t at_;
  std::size_t blockLeft_ = 0;
  std::uint32_t bits_ = 0;
  int held_ = 0;
};

}  // namespace dotora::gif
