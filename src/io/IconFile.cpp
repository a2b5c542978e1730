#include "io/IconFile.h"

#include <string>

namespace dotora {

namespace {
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFF));
}

// The palette index of a view colour; -1 for transparent. The key colour
// beats every swatch; among swatches of the same colour the highest wins.
int PaletteIndexOf(const Editor& ed, std::int32_t v) {
  const std::string text = std::to_string(v);
  const auto key = static_cast<std::int32_t>(KeyColour(ed));
  int found = -1;
  for (int i = 0; i < kSwatchCount; ++i) {
    if (ed.Label1[i].tag == text) found = i;
    if (key == v) found = -1;
  }
  return found;
}
}  // namespace

std::int32_t RowBytes(std::int32_t width, std::int32_t bits) {
  const std::int32_t bytes = (width * bits + 7) / 8;
  return (bytes + 3) / 4 * 4;
}

void BuildIconBits(Editor& ed) {
  for (int r = 0; r < kImageSize; ++r) {
    for (int c = 0; c < kImageSize; ++c) {
      const int found = PaletteIndexOf(ed, ed.Picture1.ReadPixel(8 * c + 2, 8 * r + 2));
      const int e = (31 - r) * 32 + c;
      ed.IconBits[e] = static_cast<std::uint8_t>(found != -1 ? found : 0);
      ed.IconMask[e] = found != -1 ? 0 : 1;
    }
  }
}

std::vector<std::uint8_t> IconFileBytes(const Editor& ed) {
  const std::int32_t a = RowBytes(32, 4), b = RowBytes(32, 1);
  std::vector<std::uint8_t> out;
  out.reserve(kIconFileSize);
  // ICONDIR: reserved, type 1 (icon), one image.
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  // ICONDIRENTRY: 32 x 32, 16 colours, planes and bit count left 0.
  out.push_back(32);
  out.push_back(32);
  out.push_back(16 % 256);
  out.push_back(0);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, (a + b) * 32 + kIconHeaderSize + 16 * 4);
  Put32(out, kIconImageOffset);
  // BITMAPINFOHEADER: twice the height (colour rows, then mask rows).
  Put32(out, kIconHeaderSize);
  Put32(out, 32);
  Put32(out, 64);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  Put32(out, (a + b) * 32);
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (const RgbQuad& q : ed.IconPalette) {
    out.insert(out.end(), {q.blue, q.green, q.red, q.reserved});
  }
  // Colour bits: two cells a byte, the left one in the high nibble.
  for (int k = 0; k < a * 32; ++k) {
    out.push_back(static_cast<std::uint8_t>(ed.IconBits[2 * k] * 16 + ed.IconBits[2 * k + 1]));
  }
  // Mask: eight cells a byte, the leftmost in the most significant bit.
  for (int k = 0; k < b * 32; ++k) {
    int byte = 0;
    for (int j = 0; j < 8; ++j) byte += ed.IconMask[8 * k + j] << (7 - j);
    out.push_back(static_cast<std::uint8_t>(byte));
  }
  return out;
}

WriteOutcome WriteIconFile(Editor& ed) {
  BuildIconBits(ed);
  return ed.platform.WriteFileAtomically(ed.SavePath, IconFileBytes(ed));
}

void ShowWriteFailure(Editor& ed, const std::string& path, const WriteOutcome& outcome) {
  ed.platform.ShowMessage({"アイコンを保存できませんでした。\r\n" + path + "\r\n" + outcome.error, ed.Caption,
                           MessageIcon::Exclamation, MessageButtons::Ok});
}

}  // namespace dotora
