#include "io/DibLayout.h"

#include <bit>

#include "io/ByteOrder.h"

namespace dotora {

namespace {
using Bytes = std::span<const std::uint8_t>;
DibLayoutRead DamagedLayout(const char* why) { return {DibLayoutRead::Status::Damaged, why}; }

bool ValidMask(std::uint32_t mask, int bits) {
  if (mask == 0) return true;
  if (bits < 32 && (mask >> bits) != 0) return false;
  const std::uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;  // one unbroken run of set bits
}
}  // namespace

DibLayoutRead ReadDibLayout(Bytes b, DibContainer container, std::int64_t fileRowsAt, DibLayout& l) {
  if (b.size() < 4) return DamagedLayout("ビットマップのヘッダーが足りません。");
  const std::uint32_t headerSize = Le32(b, 0);
  std::uint32_t colourCount = 0;
  std::int64_t entrySize = 4;
  if (headerSize == 12) {  // BITMAPCOREHEADER: 16-bit sizes, always bottom-up
    if (b.size() < 12) return DamagedLayout("ビットマップのヘッダーが足りません。");
    l.width = Le16(b, 4);
    l.height = Le16(b, 6);
    if (Le16(b, 8) != 1) return DamagedLayout("ビットマップのヘッダーが壊れています。");
    l.bits = static_cast<int>(Le16(b, 10));
    entrySize = 3;
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
    if (b.size() < headerSize) return DamagedLayout("ビットマップのヘッダーが足りません。");
    l.width = static_cast<std::int32_t>(Le32(b, 4));
    const std::int64_t height = static_cast<std::int32_t>(Le32(b, 8));
    l.topDown = height < 0;
    l.height = height < 0 ? -height : height;
    if (Le16(b, 12) != 1) return DamagedLayout("ビットマップのヘッダーが壊れています。");
    l.bits = static_cast<int>(Le16(b, 14));
    l.compression = Le32(b, 16);
    colourCount = Le32(b, 32);
  } else {
    return {DibLayoutRead::Status::Unknown, ""};
  }
  // An icon's height counts its colour rows and its mask rows.
  if (container == DibContainer::Icon) l.height /= 2;
  if (l.width <= 0 || l.height <= 0) return DamagedLayout("ビットマップの大きさが正しくありません。");

  std::int64_t at = headerSize;
  const bool masked = l.compression == dib::kBitFields || l.compression == dib::kAlphaBitFields;
  if (masked) {
    if (l.bits != 16 && l.bits != 32) return DamagedLayout("ビットマップの色の形式が正しくありません。");
    const int count = l.compression == dib::kAlphaBitFields ? 4 : 3;
    // A 40-byte header is followed by its masks; later headers hold them.
    const std::int64_t from = headerSize == 40 ? at : 40;
    const int held = headerSize == 40 ? count : (headerSize >= 56 ? 4 : 3);
    if (from + 4 * held > static_cast<std::int64_t>(b.size()))
      return DamagedLayout("ビットマップのヘッダーが足りません。");
    for (int i = 0; i < held; ++i)
      l.masks[static_cast<std::size_t>(i)] = Le32(b, static_cast<std::size_t>(from + 4 * i));
    if (l.compression == dib::kBitFields && headerSize == 40) l.masks[3] = 0;
    for (const std::uint32_t mask : l.masks)
      if (!ValidMask(mask, l.bits)) return DamagedLayout("ビットマップの色のマスクが壊れています。");
    if (headerSize == 40) at += 4 * count;
  } else if (l.compression == dib::kRgb || dib::IsRunLength(l.compression)) {
    if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32)
      return DamagedLayout("ビットマップの色の形式が正しくありません。");
    if (l.bits == 16) l.masks = {0x7C00, 0x03E0, 0x001F, 0};
    if (l.bits >= 24) l.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
    // An icon's fourth byte is its alpha; a file's or the clipboard's is
    // unused unless a mask says otherwise.
    if (l.bits == 32 && container == DibContainer::Icon) l.masks[3] = 0xFF000000;
  }
  if (dib::IsRunLength(l.compression)) {
    if (l.bits != (l.compression == dib::kRle8 ? 8 : 4)) return DamagedLayout("ビットマップの圧縮と色数が合いません。");
    // Run-length rows run bottom-up; an icon's mask would have no place.
    if (l.topDown || container == DibContainer::Icon)
      return DamagedLayout("ビットマップの圧縮の形式が正しくありません。");
  }

  // The colour table: a colour for each index of up to 8 bits, or a table
  // some programs add before the rows of deeper pictures. A file's rows are
  // where its file header says, so the table of a deeper picture, never
  // used, is not looked for there.
  const std::int64_t indexed = l.bits <= 8 ? (std::int64_t{1} << l.bits) : 0;
  const bool unusedTable = l.bits > 8 && container == DibContainer::File;
  const std::int64_t entries = unusedTable ? 0 : colourCount != 0 ? colourCount : indexed;
  if (l.bits <= 8 && entries > indexed) return DamagedLayout("ビットマップの色の数が正しくありません。");
  if (at + entries * entrySize > static_cast<std::int64_t>(b.size()))
    return DamagedLayout("ビットマップの色の表が足りません。");
  if (l.bits <= 8) {
    l.palette.assign(static_cast<std::size_t>(indexed), kBlack);
    for (std::int64_t i = 0; i < entries; ++i) {
      const std::size_t e = static_cast<std::size_t>(at + i * entrySize);
      l.palette[static_cast<std::size_t>(i)] = MakeColour(b[e + 2], b[e + 1], b[e]);
    }
  }
  l.rowsAt = at + entries * entrySize;
  if (container == DibContainer::File) {
    if (fileRowsAt < l.rowsAt) return DamagedLayout("ビットマップの画像データの位置が正しくありません。");
    l.rowsAt = fileRowsAt;
  }
  return {DibLayoutRead::Status::Ok, ""};
}

std::int64_t RowBytesOf(const DibLayout& l) { return (l.width * l.bits + 31) / 32 * 4; }
std::int64_t MaskRowBytesOf(const DibLayout& l) { return (l.width + 31) / 32 * 4; }

bool UncompressedRowsThere(Bytes b, const DibLayout& l, DibContainer container) {
  const std::int64_t perRow = RowBytesOf(l) + (container == DibContainer::Icon ? MaskRowBytesOf(l) : 0);
  const std::int64_t available = static_cast<std::int64_t>(b.size()) - l.rowsAt;
  return available >= 0 && perRow <= available / l.height;
}

}  // namespace dotora
