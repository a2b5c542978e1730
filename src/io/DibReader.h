#pragma once
// The device-independent bitmaps Windows programs put on the clipboard
// (CF_DIB), read from bytes in memory with checked arithmetic: every header
// form (core, info and its V2 to V5 successors), uncompressed rows of 1, 4,
// 8, 16, 24 or 32 bits, colour masks (BI_BITFIELDS, BI_ALPHABITFIELDS),
// bottom-up or top-down. Anything else is refused with the reason.
#include <cstdint>
#include <span>
#include <string>

#include "image/pixels/IndexedImage.h"

namespace dotora {

struct DibPicture {
  enum class Status { Ok, TooLarge, Unsupported, Damaged } status = Status::Damaged;
  Picture picture;  // rendered colours; where the bitmap has alpha, laid over white
  std::string why;  // in Japanese, for Unsupported and Damaged
};

// Reads a packed DIB (header, masks, colour table, rows). One of more than
// maxPixels pixels is TooLarge, found from its header alone.
DibPicture ReadDib(std::span<const std::uint8_t> dib, std::int64_t maxPixels);

}  // namespace dotora
