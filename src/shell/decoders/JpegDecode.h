#pragma once
// JPEG pictures through libjpeg itself rather than the toolkit's reader, so
// that libjpeg's warnings refuse the picture: a scan cut short and followed
// by an end marker, or corrupt data, is damage, not a picture to import
// half grey. Large photographs decode at a reduced scale (1/2, 1/4 or 1/8),
// never below 128 pixels a side, which costs a fraction of a whole decode;
// the import shrinks every picture anyway. With request.averageTo set,
// each decoded row goes straight into that area average, so the decoded
// picture never exists whole, whatever scale libjpeg could use.
#include <cstdint>

#include "io/PictureProbe.h"
#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora {

// What libjpeg may spend on one picture. Memory: everything it allocates,
// the coefficients a progressive picture keeps whole included (the most
// the probe lets through, and its rows and tables beside them). Work: in
// pixels passed through, one per pixel of the picture in each scan (for the
// components the scan holds) and each output row; ten times the largest
// picture streamed, where a progressive photograph passes each pixel six
// to eight times and a baseline one once.
struct JpegBudget {
  std::size_t memory = kMaxJpegCoefficientBytes + 16 * 1024 * 1024;
  std::int64_t work = 10 * kMaxStreamedPixels;
};

// Refused when the file's size is not the one `request` was judged at;
// TooLarge, in the editor's words, past the budget.
LoadedPicture DecodeJpeg(ByteSource& source, const PictureRequest& request);
LoadedPicture DecodeJpegWithin(ByteSource& source, const PictureRequest& request, const JpegBudget& budget);

}  // namespace dotora
