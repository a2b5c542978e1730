// Fuzz target: the streamed PNG import, in memory. Whatever the bytes, it
// either averages a picture the probe accepted or says it cannot read it,
// in bounded memory and time.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "io/PictureProbe.h"
#include "shell/decoders/PngStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const dotora::ProbeResult probe = dotora::ProbePicture(bytes, size);
  // Only what the import would hand to the decoder, and small enough for a
  // fuzzing run to go fast: the bounds themselves are the probe's target.
  if (probe.type != dotora::PictureType::Png || probe.verdict != dotora::ProbeVerdict::Ok) return 0;
  if (probe.width * probe.height > 1'000'000) return 0;
  dotora::PictureRequest request;
  request.cropWidth = static_cast<int>(probe.width & 0xFFFF);
  request.cropHeight = static_cast<int>(probe.height & 0xFFFF);
  const dotora::LoadedPicture loaded = dotora::AveragePngBytes(bytes, request, 0x00FFFFFF);
  if (loaded.status == dotora::LoadedPicture::Status::Ok && loaded.picture.pixels.size() != 32 * 32) std::abort();
  return 0;
}
