#pragma once
// What a device-independent bitmap's header says about its rows, read with
// checked arithmetic: the header forms (core, info and its V2 to V5
// successors), the colour masks, the colour table, and where the rows
// begin, for the three places such a bitmap is kept.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pixels/Colour.h"

namespace dotora {

namespace dib {
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// Whether rows are run-length coded, 8 or 4 bits a pixel.
constexpr bool IsRunLength(std::uint32_t compression) { return compression == kRle8 || compression == kRle4; }
// Whether rows are stored whole, a fixed length each (masked or not).
constexpr bool IsUncompressed(std::uint32_t compression) {
  return compression == kRgb || compression == kBitFields || compression == kAlphaBitFields;
}
}  // namespace dib

// Where the bitmap is kept, which decides where its rows begin.
enum class DibContainer {
  Packed,  // the clipboard's CF_DIB: the rows right after the colour table
  File,    // a .bmp file past its 14-byte file header: the rows where that header says
  Icon,    // an icon's image: the height counts the AND mask too, which follows the rows
};

struct DibLayout {
  std::int64_t width = 0, height = 0;  // the picture's, without an icon's mask
  bool topDown = false;
  int bits = 0;
  std::uint32_t compression = dib::kRgb;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  std::vector<ColourWord> palette;       // 2^bits colours for up to 8 bits, black past the table
  std::int64_t rowsAt = 0;               // from the header's first byte
};

// What reading the header found: a layout, a form the reader does not know
// (not damage), or damage with its reason in Japanese.
struct DibLayoutRead {
  enum class Status { Ok, Unknown, Damaged } status = Status::Damaged;
  const char* why = "";
};

// The bytes of one uncompressed row, and of one row of an icon's mask,
// each padded to whole 32-bit words.
std::int64_t RowBytesOf(const DibLayout& layout);
std::int64_t MaskRowBytesOf(const DibLayout& layout);
// Whether `dib` holds every uncompressed row (and an icon's mask rows).
bool UncompressedRowsThere(std::span<const std::uint8_t> dib, const DibLayout& layout, DibContainer container);

// Reads the header at the start of `dib`. For a file, `fileRowsAt` is where
// its file header says the rows begin, counted from the DIB header.
DibLayoutRead ReadDibLayout(std::span<const std::uint8_t> dib, DibContainer container, std::int64_t fileRowsAt,
                            DibLayout& layout);

}  // namespace dotora
