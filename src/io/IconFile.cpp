/*
 * Turns the 32 x 32 picture into the bytes of a 16-colour icon, and reads the transparency back
 * out of such bytes. IconCellsOf flips the picture to bottom-up cells and splits it into colours
 * and mask; EncodeIcon then lays those out in file order. ReadIconMask counts on the same fixed
 * layout, so the two must change together.
 */
#include "io/IconFile.h"

#include <string>

#include "model/Palette.h"
#include "io/ByteOrder.h"

namespace dotora {

std::int32_t RowBytes(std::int32_t width, std::int32_t bits) {
  // Bits round up to bytes, then bytes to a multiple of 4: 32 cells take 16 bytes at 4 bits and 4
  // bytes at 1 bit, while 33 cells at 1 bit take 5, padded to 8.
  const std::int32_t bytes = (width * bits + 7) / 8;
  return (bytes + 3) / 4 * 4;
}

IconCells IconCellsOf(const IndexedPicture& image, ColourWord key) {
  IconCells cells;
  for (int r = 0; r < kImageSize; ++r) {
    for (int c = 0; c < kImageSize; ++c) {
      const PaletteIndex index = image.At(c, r);
      // The index test comes first, so the key's index is never looked up among the palette
      // colours.
      const bool transparent = index >= kKeyIndex || kPaletteColours[index] == key;
      // Top-left cell (0, 0) lands at 992, the start of the last stored row; the bottom row starts
      // at 0.
      const int e = (31 - r) * 32 + c;
      cells.bits[e] = transparent ? 0 : index;
      cells.mask[e] = transparent ? 1 : 0;
    }
  }
  return cells;
}

std::vector<std::uint8_t> EncodeIcon(const IconCells& cells, const std::array<RgbQuad, kPaletteSize>& palette) {
  const std::int32_t a = RowBytes(32, 4), b = RowBytes(32, 1);
  std::vector<std::uint8_t> out;
  out.reserve(kIconFileSize);
  // ICONDIR: reserved, type 1 (icon), one image.
  PutLe16(out, 0);
  PutLe16(out, 1);
  PutLe16(out, 1);
  // ICONDIRENTRY: 32 x 32, 16 colours, planes and bit count left 0.
  out.push_back(32);
  out.push_back(32);
  out.push_back(16 % 256);
  out.push_back(0);
  PutLe16(out, 0);
  PutLe16(out, 0);
  // Image size: (16 + 4) * 32 + 40 + 64 = 744 bytes, which with the 22 before it makes 766.
  PutLe32(out, static_cast<std::uint32_t>((a + b) * 32 + kIconHeaderSize + 16 * 4));
  PutLe32(out, static_cast<std::uint32_t>(kIconImageOffset));
  // BITMAPINFOHEADER: twice the height (colour rows, then mask rows).
  PutLe32(out, static_cast<std::uint32_t>(kIconHeaderSize));
  PutLe32(out, 32);
  PutLe32(out, 64);
  PutLe16(out, 1);
  PutLe16(out, 4);
  PutLe32(out, 0);
  PutLe32(out, static_cast<std::uint32_t>((a + b) * 32));
  for (int i = 0; i < 4; ++i) PutLe32(out, 0);
  for (const RgbQuad& q : palette) {
    out.insert(out.end(), {q.blue, q.green, q.red, q.reserved});
  }
  // Colour bits: two cells a byte, the left one in the high nibble.
  for (int k = 0; k < a * 32; ++k) {
    // Each index must stay within 0 to 15, or it would spill out of its nibble. Rows of 32 cells
    // fill whole 32-bit words, so one flat loop needs no padding.
    out.push_back(static_cast<std::uint8_t>(cells.bits[2 * k] * 16 + cells.bits[2 * k + 1]));
  }
  // Mask: eight cells a byte, the leftmost in the most significant bit.
  for (int k = 0; k < b * 32; ++k) {
    int byte = 0;
    for (int j = 0; j < 8; ++j) byte += cells.mask[8 * k + j] << (7 - j);
    out.push_back(static_cast<std::uint8_t>(byte));
  }
  return out;
}

std::vector<std::uint8_t> IconFileBytes(const IndexedPicture& cells, ColourWord key) {
  return EncodeIcon(IconCellsOf(cells, key), IconPalette());
}

std::vector<std::uint8_t> IconFileBytes(const Document& document, ColourWord key) {
  return IconFileBytes(document.image.Snapshot(), key);
}

WriteOutcome WriteIconFile(const Document& document, Platform& platform, const std::string& path) {
  return platform.WriteFileAtomically(path, IconFileBytes(document, KeyColour(platform)));
}

void ShowWriteWarning(Editor& ed, const std::string& path, const Written& written) {
  if (written.warning.empty()) return;
  ed.conversation.Tell(
      {path + "\r\n" + written.warning, WindowCaption(ed), MessageIcon::Exclamation, MessageButtons::Ok});
}

void ShowWriteFailure(Editor& ed, const std::string& path, const Refusal& refusal) {
  ed.conversation.Tell({"アイコンを保存できませんでした。\r\n" + path + "\r\n" + refusal.message, WindowCaption(ed),
                        MessageIcon::Exclamation, MessageButtons::Ok});
}

std::optional<std::array<bool, kIconCellCount>> ReadIconMask(std::span<const std::uint8_t> b) {
  // Covers every read below: the mask starts at 22 + 40 + 64 + 512 = 638 and its 128 bytes end at
  // 766. Longer input is accepted.
  if (b.size() < static_cast<size_t>(kIconFileSize)) return std::nullopt;
  const int count = b[4] + 256 * b[5];
  if (count != 1 || b[6] != 32 || b[7] != 32 || b[8] != 16) return std::nullopt;
  const int a = RowBytes(32, 4), rowBytes = RowBytes(32, 1);
  const size_t maskStart = kIconImageOffset + kIconHeaderSize + 16 * 4 + static_cast<size_t>(a) * 32;
  std::array<bool, kIconCellCount> transparent{};
  // Mask rows run bottom-up, eight cells a byte, leftmost in the top bit.
  for (int q = 0; q < 32; ++q) {
    for (int p = 0; p < rowBytes; ++p) {
      const std::uint8_t byte = b[maskStart + static_cast<size_t>(q * rowBytes + p)];
      for (int j = 0; j < 8; ++j) {
        const int column = p * 8 + j;
        // Undoes the flip: stored row 0 is picture row 31.
        if (column < kImageSize && (byte & (0x80 >> j))) transparent[(31 - q) * kImageSize + column] = true;
      }
    }
  }
  return transparent;
}

}  // namespace dotora
