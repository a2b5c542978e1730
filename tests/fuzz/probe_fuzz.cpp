// Fuzz target: the probe that judges a picture file (or a clipboard
// picture) from its bytes before any decoder sees it. It must never read
// outside the bytes, and what it accepts must stay within the bounds.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "io/PictureProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const dotora::ProbeResult r = dotora::ProbePicture(bytes, size);
  if (r.verdict == dotora::ProbeVerdict::Ok) {
    const std::int64_t bound = r.type == dotora::PictureType::Png || r.type == dotora::PictureType::Jpeg
                                   ? dotora::kMaxStreamedPixels
                                   : dotora::kMaxDecodedPixels;
    if (r.width <= 0 || r.height <= 0 || r.width * r.height > bound) std::abort();
  }
  return 0;
}
