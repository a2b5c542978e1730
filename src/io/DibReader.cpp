/*
 * Decodes a packed bitmap in two stages. ReadLayout checks the header, masks and colour table and
 * records them in a Layout; ReadDib then holds the size against the pixel limit and the buffer
 * before it allocates the picture and converts the rows. The pixel loop reads bytes without checks
 * of its own, so it relies on all of these tests coming first. Failures return a status, with a
 * reason unless the picture is merely too large.
 */
#include "io/DibReader.h"

#include "io/ByteOrder.h"

#include <array>
#include <bit>
#include <vector>

namespace dotora {

namespace {
using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;

DibPicture Refused(DibPicture::Status status, const char* why) { return {status, {}, why}; }
DibPicture Damaged(const char* why) { return Refused(DibPicture::Status::Damaged, why); }

// One colour channel read through a mask, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;  // the channel's largest value

  // The mask 0x03E0 gives shift 5 and top 31. A zero mask leaves top at 0, so Of returns early
  // rather than divide by it.
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    top = mask >> shift;
  }
  int Of(std::uint32_t pixel) const {
    if (mask == 0) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    // Adding top / 2 rounds to nearest: with top 31, the value 16 gives (4080 + 15) / 31 = 132,
    // and 31 gives 255. The 64-bit value keeps wide masks from overflowing.
    return static_cast<int>((v * 255 + top / 2) / top);
  }
};

// What the header says about the rows, with every size in 64 bits.
struct Layout {
  std::int64_t width = 0, height = 0;
  bool topDown = false;
  int bits = 0;
  std::uint32_t compression = kRgb;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  std::vector<ColourWord> palette;
  std::int64_t pixelOffset = 0;
};

bool ValidMask(std::uint32_t mask, int bits) {
  if (mask == 0) return true;
  // The shift is made only below 32 bits, since shifting a 32-bit value by 32 is undefined.
  if (bits < 32 && (mask >> bits) != 0) return false;
  // With the trailing zeros gone, an unbroken run plus one shares no bit with itself: 0x1F & 0x20
  // is 0, while 5 & 6 is 4 and is refused.
  const std::uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;  // one unbroken run of set bits
}

// Reads the header, the masks and the colour table; an empty `why` is success.
const char* ReadLayout(Bytes b, Layout& l) {
  if (b.size() < 4) return "ビットマップのヘッダーが足りません。";
  const std::uint32_t headerSize = Le32(b, 0);
  std::uint32_t colourCount = 0;
  std::int64_t entrySize = 4;
  if (headerSize == 12) {  // BITMAPCOREHEADER: 16-bit sizes, always bottom-up
    if (b.size() < 12) return "ビットマップのヘッダーが足りません。";
    l.width = Le16(b, 4);
    l.height = Le16(b, 6);
    if (Le16(b, 8) != 1) return "ビットマップのヘッダーが壊れています。";
    l.bits = static_cast<int>(Le16(b, 10));
    entrySize = 3;
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
    if (b.size() < headerSize) return "ビットマップのヘッダーが足りません。";
    l.width = static_cast<std::int32_t>(Le32(b, 4));
    // Widened to 64 bits before the sign is dropped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits. A negative height means the top row is stored first.
    const std::int64_t height = static_cast<std::int32_t>(Le32(b, 8));
    l.topDown = height < 0;
    l.height = height < 0 ? -height : height;
    if (Le16(b, 12) != 1) return "ビットマップのヘッダーが壊れています。";
    l.bits = static_cast<int>(Le16(b, 14));
    l.compression = Le32(b, 16);
    colourCount = Le32(b, 32);
  } else {
    return nullptr;  // unknown header: unsupported, not damaged
  }
  if (l.width <= 0 || l.height <= 0) return "ビットマップの大きさが正しくありません。";

  std::int64_t at = headerSize;
  const bool masked = l.compression == kBitFields || l.compression == kAlphaBitFields;
  if (masked) {
    if (l.bits != 16 && l.bits != 32) return "ビットマップの色の形式が正しくありません。";
    const int count = l.compression == kAlphaBitFields ? 4 : 3;
    // A 40-byte header is followed by its masks; later headers hold them.
    const std::int64_t from = headerSize == 40 ? at : 40;
    // Headers of 56 bytes or more hold an alpha mask too, and it is read even when the compression
    // names only three.
    const int held = headerSize == 40 ? count : (headerSize >= 56 ? 4 : 3);
    if (from + 4 * held > static_cast<std::int64_t>(b.size())) return "ビットマップのヘッダーが足りません。";
    for (int i = 0; i < held; ++i)
      l.masks[static_cast<std::size_t>(i)] = Le32(b, static_cast<std::size_t>(from + 4 * i));
    if (l.compression == kBitFields && headerSize == 40) l.masks[3] = 0;
    for (const std::uint32_t mask : l.masks)
      if (!ValidMask(mask, l.bits)) return "ビットマップの色のマスクが壊れています。";
    // Only masks after a 40-byte header push the colour table back; three of them move it to byte
    // 52.
    if (headerSize == 40) at += 4 * count;
  } else if (l.compression == kRgb) {
    if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32)
      return "ビットマップの色の形式が正しくありません。";
    if (l.bits == 16) l.masks = {0x7C00, 0x03E0, 0x001F, 0};
    // The alpha mask stays 0, so the top byte of an unmasked 32-bit pixel is ignored.
    if (l.bits >= 24) l.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
  }

  // The colour table: a colour for each index of up to 8 bits, or a table
  // some programs add before the rows of deeper pictures.
  const std::int64_t indexed = l.bits <= 8 ? (std::int64_t{1} << l.bits) : 0;
  // A count of 0 means the full table, 256 entries at 8 bits.
  const std::int64_t entries = colourCount != 0 ? colourCount : indexed;
  if (l.bits <= 8 && entries > indexed) return "ビットマップの色の数が正しくありません。";
  if (at + entries * entrySize > static_cast<std::int64_t>(b.size())) return "ビットマップの色の表が足りません。";
  if (l.bits <= 8) {
    // The palette has a slot for every possible index even when the file lists fewer colours, so
    // an index past the listed ones gives black instead of reading out of bounds.
    l.palette.assign(static_cast<std::size_t>(indexed), kBlack);
    for (std::int64_t i = 0; i < entries; ++i) {
      const std::size_t e = static_cast<std::size_t>(at + i * entrySize);
      // Entries are stored blue, green, red; a fourth byte, where there is one, is skipped.
      l.palette[static_cast<std::size_t>(i)] = MakeColour(b[e + 2], b[e + 1], b[e]);
    }
  }
  l.pixelOffset = at + entries * entrySize;
  return "";
}
}  // namespace

DibPicture ReadDib(Bytes b, std::int64_t maxPixels) {
  Layout l;
  const char* why = ReadLayout(b, l);
  // A null result means an unknown header and must be tested before `why` is dereferenced below.
  if (why == nullptr) return Refused(DibPicture::Status::Unsupported, "この形式のビットマップは貼り付けられません。");
  if (*why != '\0') return Damaged(why);
  if (l.compression != kRgb && l.compression != kBitFields && l.compression != kAlphaBitFields)
    return Refused(DibPicture::Status::Unsupported, "圧縮されたビットマップは貼り付けられません。");
  // Dividing avoids an overflowing product, and ReadLayout has ruled out a zero height. With a
  // limit of 100 and height 3, widths up to 33 pass.
  if (l.width > maxPixels / l.height) return Refused(DibPicture::Status::TooLarge, "");
  // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 30 bytes, stored as 32.
  const std::int64_t rowBytes = (l.width * l.bits + 31) / 32 * 4;
  if (rowBytes > (static_cast<std::int64_t>(b.size()) - l.pixelOffset) / l.height)
    return Damaged("ビットマップのデータが足りません。");

  const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]), alpha(l.masks[3]);
  const int w = static_cast<int>(l.width), h = static_cast<int>(l.height);
  DibPicture result{DibPicture::Status::Ok, Picture(w, h, kWhite), {}};
  std::vector<int> alphas;
  if (alpha.mask != 0) alphas.assign(static_cast<std::size_t>(w) * h, 255);
  bool anyAlpha = false;
  for (int y = 0; y < h; ++y) {
    // Unless topDown is set the bottom row is stored first, so y = 0 of 3 rows reads stored row 2.
    const std::size_t row = static_cast<std::size_t>(l.pixelOffset + rowBytes * (l.topDown ? y : h - 1 - y));
    for (int x = 0; x < w; ++x) {
      ColourWord colour;
      if (l.bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(l.bits);
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 starts at bit 4 and is
        // shifted by 0, which takes the low half of byte 0.
        const int index = (b[row + bit / 8] >> (8 - l.bits - static_cast<int>(bit % 8))) & ((1 << l.bits) - 1);
        colour = l.palette[static_cast<std::size_t>(index)];
      } else {
        const std::size_t at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(l.bits / 8);
        const std::uint32_t pixel = l.bits == 16   ? Le16(b, at)
                                    : l.bits == 24 ? (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16))
                                                   : Le32(b, at);
        colour = MakeColour(red.Of(pixel), green.Of(pixel), blue.Of(pixel));
        if (alpha.mask != 0) {
          const int a = alpha.Of(pixel);
          // Alphas are set aside because only after the last pixel is it known whether the channel
          // is used at all.
          alphas[static_cast<std::size_t>(y) * w + x] = a;
          anyAlpha = anyAlpha || a != 0;
        }
      }
      result.picture.At(x, y) = colour;
    }
  }
  // An alpha channel that is zero everywhere is a program leaving the byte
  // unused, not a transparent picture.
  if (anyAlpha) {
    for (std::size_t i = 0; i < alphas.size(); ++i) {
      const ColourWord c = result.picture.pixels[i];
      result.picture.pixels[i] = LayOver(RedOf(c), GreenOf(c), BlueOf(c), alphas[i], kWhite);
    }
  }
  return result;
}

}  // namespace dotora
