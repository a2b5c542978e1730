// Fuzz target: the icon encoder. Any cells and palette are encoded into the
// 766-byte file, which Qt's own reader must decode back cell for cell:
// transparent where the mask says so, the palette colour elsewhere.
#include <QCoreApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

#include "io/IconFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);  // Qt finds its image plugins through it
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dotora;
  if (size < 1024 + 128 + 48) return 0;
  IconCells cells;
  for (int i = 0; i < kIconCellCount; ++i) {
    cells.bits[i] = data[i] & 0x0F;
    cells.mask[i] = (data[1024 + i / 8] >> (i % 8)) & 1;
  }
  std::array<RgbQuad, kPaletteSize> palette{};
  for (int i = 0; i < kPaletteSize; ++i) {
    palette[i] = {data[1152 + 3 * i], data[1153 + 3 * i], data[1154 + 3 * i], 0};
  }
  const std::vector<std::uint8_t> file = EncodeIcon(cells, palette);
  if (file.size() != static_cast<size_t>(kIconFileSize)) std::abort();
  const QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()), "ICO");
  if (image.isNull() || image.width() != 32 || image.height() != 32) std::abort();
  for (int r = 0; r < kImageSize; ++r) {
    for (int c = 0; c < kImageSize; ++c) {
      const int e = (31 - r) * 32 + c;
      const QRgb got = image.pixel(c, r);
      if (cells.mask[e]) {
        if (qAlpha(got) != 0) std::abort();
      } else {
        const RgbQuad& q = palette[cells.bits[e]];
        if (qAlpha(got) != 255 || qRed(got) != q.red || qGreen(got) != q.green || qBlue(got) != q.blue) std::abort();
      }
    }
  }
  return 0;
}
