#pragma once
// Device-independent bitmaps, read from bytes in memory by a reader of our
// own, the same in both editors: the clipboard's CF_DIB, .bmp files and an
// icon's bitmap image. Every header form (core, info and its V2 to V5
// successors); rows of 1, 4, 8, 16, 24 or 32 bits, uncompressed, with
// colour masks (BI_BITFIELDS, BI_ALPHABITFIELDS) or run-length coded
// (RLE8, RLE4); bottom-up or top-down. Anything else is refused with the
// reason.
//
// The rows are read one at a time into a row of colours, so the reader
// holds one row beside the bytes it reads (and the picture it builds); its
// work is one step for each pixel and each byte of the rows.
#include <cstdint>
#include <span>
#include <string>

#include "pixels/IndexedImage.h"
#include "platform/Platform.h"

namespace dotora {

struct DibPicture {
  enum class Status { Ok, TooLarge, Unsupported, Damaged } status = Status::Damaged;
  Picture picture;  // rendered colours; where the bitmap has alpha, laid over white
  std::string why;  // in Japanese, for Unsupported and Damaged
};

// Reads a packed DIB (header, masks, colour table, rows). One of more than
// maxPixels pixels is TooLarge, found from its header alone.
DibPicture ReadDib(std::span<const std::uint8_t> dib, std::int64_t maxPixels);

// A .bmp file's picture, its alpha (where a mask gives one) and the pixels
// its run-length codes leave unset laid over `background`: the area average
// at `averageTo` a side, or the whole picture for 0. Unreadable, with the
// reason in Japanese, for a form the reader does not take or damage.
LoadedPicture ReadBitmapFile(std::span<const std::uint8_t> file, ColourWord background, int averageTo);

// An icon file's first image when it is a bitmap: the pixels its AND mask
// marks, or its alpha where a 32-bit image has one, laid over `background`.
LoadedPicture ReadIconBitmap(std::span<const std::uint8_t> ico, ColourWord background, int averageTo);

}  // namespace dotora
