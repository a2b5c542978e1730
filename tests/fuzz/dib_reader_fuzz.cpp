// Fuzz target: reading a clipboard bitmap (a packed DIB) from bytes.
#include <cstdint>
#include <span>

#include "io/DibReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dotora::DibPicture read = dotora::ReadDib(std::span<const std::uint8_t>(data, size), 4096 * 1024);
  // What is read is whole: one colour for every pixel.
  if (read.status == dotora::DibPicture::Status::Ok &&
      read.picture.pixels.size() != static_cast<std::size_t>(read.picture.width) * read.picture.height) {
    __builtin_trap();
  }
  return 0;
}
