// Fuzz target: libjpeg's decode on bytes the probe has passed, as the
// import calls it. Whatever the bytes, it averages a picture or refuses it
// within its budget of memory and work (libFuzzer's -malloc_limit_mb and
// -timeout catch a run past it), and a picture it delivers is 32 x 32.
#include <cstdint>
#include <span>

#include "io/PictureProbe.h"
#include "shell/decoders/ByteSource.h"
#include "shell/decoders/JpegDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const dotora::ProbeResult probe = dotora::ProbePicture(bytes, size);
  if (probe.type != dotora::PictureType::Jpeg || probe.verdict != dotora::ProbeVerdict::Ok) return 0;
  dotora::MemorySource source(bytes);
  dotora::PictureRequest request;
  request.format = dotora::PictureFormat::Jpeg;
  request.judgedWidth = probe.width;
  request.judgedHeight = probe.height;
  const dotora::LoadedPicture loaded = dotora::DecodeJpeg(source, request);
  if (loaded.status == dotora::LoadedPicture::Status::Ok && loaded.picture.pixels.size() != 32 * 32) __builtin_trap();
  return 0;
}
