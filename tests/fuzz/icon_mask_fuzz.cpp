// Fuzz target: reading the transparency mask back from an icon file's bytes.
#include <cstdint>
#include <vector>

#include "io/IconFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  dotora::ReadIconMask(bytes);
  return 0;
}
