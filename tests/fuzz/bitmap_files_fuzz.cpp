// Fuzz target: .bmp files and icons' bitmap images through the core's own
// reader, on bytes the probe has passed, as the import calls it. Whatever
// the bytes, its work stays within one step a pixel and a byte (libFuzzer's
// -timeout and -malloc_limit_mb catch a run past it) and what it reads is
// the 32 x 32 average the import asked for.
#include <cstdint>
#include <span>

#include "io/DibReader.h"
#include "io/PictureProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const dotora::ProbeResult probe = dotora::ProbePicture(bytes, size);
  if (probe.verdict != dotora::ProbeVerdict::Ok) return 0;
  dotora::LoadedPicture read;
  if (probe.type == dotora::PictureType::Bmp) {
    read = dotora::ReadBitmapFile(bytes, 0x00FFFFFF, 32);
  } else if (probe.type == dotora::PictureType::Ico && !dotora::FirstIconPng(bytes)) {
    read = dotora::ReadIconBitmap(bytes, 0x00FFFFFF, 32);
  } else {
    return 0;
  }
  if (read.status == dotora::LoadedPicture::Status::Ok &&
      (read.picture.width != 32 || read.picture.height != 32 || read.picture.pixels.size() != 32u * 32u)) {
    __builtin_trap();
  }
  return 0;
}
