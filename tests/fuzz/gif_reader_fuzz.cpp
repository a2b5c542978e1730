// Fuzz target: the GIF reader on bytes the probe has passed, as the import
// calls it. Whatever the bytes, its work stays within the first image's
// bound (libFuzzer's -timeout and -malloc_limit_mb catch a run past it) and
// what it reads is whole: the logical screen, one colour a pixel.
#include <cstdint>
#include <span>

#include "io/GifReader.h"
#include "io/PictureProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (dotora::ProbePicture(bytes, size).verdict != dotora::ProbeVerdict::Ok) return 0;
  const dotora::LoadedPicture read = dotora::ReadGif(bytes, 0x00FFFFFF);
  if (read.status == dotora::LoadedPicture::Status::Ok &&
      (read.picture.pixels.size() != static_cast<std::size_t>(read.picture.width) * read.picture.height ||
       read.picture.pixels.size() > static_cast<std::size_t>(dotora::kMaxDecodedPixels))) {
    __builtin_trap();
  }
  return 0;
}
