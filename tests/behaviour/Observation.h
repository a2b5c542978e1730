#pragma once
// A digest of everything a user can observe of the editor after a step:
// the view as the shells show it (cells, grid and every overlay), the
// preview, every control as shown (place, visibility, text, colour), the
// window's title, the bytes Save would write, the clipboard, every message
// and dialog shown, the files on the (fake) disk, launches and the
// companion's notices.
#include <cstdint>

#include "model/Editor.h"
#include "platform/FakePlatform.h"

namespace dotora::behaviour {

std::uint64_t ObservationDigest(const Editor& ed, const FakePlatform& platform);

// FNV-1a, 64 bits (with a wider step for pictures): a digest that is the
// same on every machine.
class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
  }
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      const std::uint8_t byte = static_cast<std::uint8_t>(v >> (8 * i));
      Add(&byte, 1);
    }
  }
  // Colour words two at a time: a picture's digest at a fraction of the
  // cost of one byte at a time, with every bit still counted.
  void AddWords(const std::uint32_t* words, std::size_t count) {
    std::size_t i = 0;
    for (; i + 1 < count; i += 2) {
      value_ = (value_ ^ (static_cast<std::uint64_t>(words[i]) << 32 | words[i + 1])) * 0x100000001B3ull;
      value_ ^= value_ >> 29;
    }
    if (i < count) Add(words[i]);
  }
  void Add(const std::string& s) {
    Add(s.size());
    Add(s.data(), s.size());
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace dotora::behaviour
