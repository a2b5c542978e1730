/*
 * Builds picture files byte by byte: the small helpers append header fields in either byte order,
 * and each generator returns a whole file in a new vector. The headers carry the size asked for,
 * while the picture data is plain filler or, for a PNG, absent. Arguments such as cut, keepRows
 * and withData drop data but leave the picture size in the header alone, so a test can have a file
 * that promises more than it holds.
 */
#include "support/PictureBytes.h"

#include <algorithm>
#include <cctype>

namespace dotora::test {

namespace {
void Put16(Bytes& b, std::uint32_t v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
void Put32(Bytes& b, std::uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
void Be16(Bytes& b, std::uint32_t v) { b.insert(b.end(), {std::uint8_t(v >> 8), std::uint8_t(v)}); }
void Be32(Bytes& b, std::uint32_t v) { Be16(b, v >> 16), Be16(b, v & 0xFFFF); }

// Comes to the 40 bytes its first field states: 16 up to the bit depth, 8 for compression and
// image size, and 16 for the last four words.
void BitmapInfoHeader(Bytes& b, int width, int height, int bits) {
  Put32(b, 40), Put32(b, static_cast<std::uint32_t>(width)), Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1), Put16(b, static_cast<std::uint32_t>(bits)), Put32(b, 0), Put32(b, 0);
  for (int i = 0; i < 4; ++i) Put32(b, 0);
}
}  // namespace

Bytes PngBytes(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType,
               bool transparentColour) {
  Bytes b = {137, 80, 78, 71, 13, 10, 26, 10};
  Be32(b, 13);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  Be32(b, width), Be32(b, height);
  b.insert(b.end(), {depth, colourType, 0, 0, 0, 0, 0, 0, 0});  // then a checksum left 0
  if (transparentColour) {
    Be32(b, 6);
    b.insert(b.end(), {'t', 'R', 'N', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  }
  Be32(b, 0);
  b.insert(b.end(), {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
  return b;
}

Bytes JpegBytes(int width, int height, int scans, bool cut, std::vector<std::uint8_t> sampling, bool baseline) {
  Bytes b = {0xFF, 0xD8};
  b.insert(b.end(), {0xFF, static_cast<std::uint8_t>(baseline ? 0xC0 : 0xC2)});
  // The segment length counts itself: 2 for the length, 1 for the precision, 4 for the size, 1 for
  // the component count and 3 for each component, so 11 for one.
  Be16(b, static_cast<std::uint32_t>(8 + 3 * sampling.size())), b.push_back(8);
  Be16(b, static_cast<std::uint32_t>(height)), Be16(b, static_cast<std::uint32_t>(width));
  b.push_back(static_cast<std::uint8_t>(sampling.size()));
  for (std::size_t c = 0; c < sampling.size(); ++c)
    b.insert(b.end(), {static_cast<std::uint8_t>(c + 1), sampling[c], 0});
  for (int i = 0; i < scans; ++i) {
    b.insert(b.end(), {0xFF, 0xDA});
    Be16(b, 8), b.insert(b.end(), {1, 1, 0, 0, 63, 0});
    b.insert(b.end(), {0x12, 0x34, 0xFF, 0x00, 0x56});  // coded data with a stuffed byte
  }
  if (!cut) b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

Bytes GifSubBlocks(const Bytes& data) {
  Bytes blocks;
  // 300 bytes become a block of 255 and one of 45; empty data gives no block at all.
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, data.size() - at);
    blocks.push_back(static_cast<std::uint8_t>(n));
    blocks.insert(blocks.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                  data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  return blocks;
}

Bytes GifBytes(int width, int height, bool cut, std::int64_t pixels) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(b, static_cast<std::uint32_t>(width)), Put16(b, static_cast<std::uint32_t>(height));
  b.insert(b.end(), {0, 0, 0});
  b.push_back(0x2C), Put16(b, 0), Put16(b, 0), Put16(b, static_cast<std::uint32_t>(width));
  Put16(b, static_cast<std::uint32_t>(height)), b.push_back(0);
  // Colour 0 everywhere: a clear code (4) before every two pixels keeps the
  // codes 3 bits wide; the end code (5) closes the data.
  if (pixels < 0) pixels = static_cast<std::int64_t>(width) * height;
  Bytes data;
  std::uint32_t held = 0;
  int count = 0;
  // Packs codes from the lowest bit up and moves out each full byte. A 2 x 2 picture sends 4, 0,
  // 0, 4, 0, 0, 5, which is 21 bits: bytes 0x04 and 0x08 leave here, and the 5 bits left over
  // become 0x14 in the flush after the end code.
  const auto put = [&](std::uint32_t code) {
    held |= code << count;
    count += 3;
    for (; count >= 8; count -= 8, held >>= 8) data.push_back(static_cast<std::uint8_t>(held));
  };
  for (std::int64_t i = 0; i < pixels; i += 2) {
    put(4), put(0);
    if (i + 1 < pixels) put(0);
  }
  put(5);
  if (count > 0) data.push_back(static_cast<std::uint8_t>(held));
  b.push_back(2);  // the code size
  const Bytes blocks = GifSubBlocks(data);
  b.insert(b.end(), blocks.begin(), blocks.end());
  b.push_back(0);
  if (!cut) b.push_back(0x3B);
  return b;
}

Bytes BmpBytes(int width, int height, int keepRows) {
  // Rows are padded to a multiple of 4 bytes: a width of 2 needs 6 and takes 8.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 24 + 31) / 32 * 4;
  // Only the data and the file size follow the kept rows; the header below still gets the full
  // height.
  const std::uint32_t rows = keepRows < 0 ? static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(keepRows);
  Bytes b = {'B', 'M'};
  Put32(b, 54 + rowBytes * rows), Put32(b, 0), Put32(b, 54);
  BitmapInfoHeader(b, width, height, 24);
  b.resize(b.size() + rowBytes * rows, 0x80);
  return b;
}

// Works on its own copy, so the caller's bytes stay as they were; all four bytes from `at` on must
// lie inside it.
Bytes WithWord(Bytes b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  return b;
}

// An 8-bit run-length coded bitmap of `rows` rows of one run each (of
// `height`), with its end-of-bitmap mark or without.
Bytes Rle8Bytes(int width, int height, int rows, bool endMark) {
  Bytes data;
  // A run of `width` pixels of colour 1, then the end-of-line pair 0, 0. The run length is one
  // byte, so the width must not pass 255.
  for (int r = 0; r < rows; ++r) data.insert(data.end(), {static_cast<std::uint8_t>(width), 1, 0, 0});
  if (endMark) data.insert(data.end(), {0, 1});
  Bytes b = {'B', 'M'};
  const std::uint32_t offset = 14 + 40 + 256 * 4;
  for (const std::uint32_t v : {offset + static_cast<std::uint32_t>(data.size()), 0u, offset}) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  for (const std::uint32_t v : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  b.insert(b.end(), {1, 0, 8, 0, 1, 0, 0, 0});  // one plane, 8 bits, RLE8
  b.resize(b.size() + 20, 0);
  b.resize(b.size() + 256 * 4, 0x40);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

Bytes IcoBytes(int width, int height, bool innerPng, bool withData) {
  Bytes image;
  std::size_t claimed = 0;
  if (innerPng) {
    image = PngBytes(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
  } else {
    // An icon's bitmap states twice its height, because a 1-bit mask follows the colours. For 16 x
    // 16 that is 1024 bytes of pixels and 16 mask rows of 4 bytes, so with the header 1128 bytes
    // are claimed.
    BitmapInfoHeader(image, width, height * 2, 32);
    const std::size_t data =
        static_cast<std::size_t>(width) * height * 4 + static_cast<std::size_t>((width + 31) / 32 * 4) * height;
    claimed = image.size() + data;
    if (withData) image.resize(claimed, 0);
  }
  // A PNG has claimed nothing yet, so its real size is taken; a bitmap without data keeps its
  // larger claim.
  if (claimed < image.size()) claimed = image.size();
  Bytes b;
  Put16(b, 0), Put16(b, 1), Put16(b, 1);
  b.insert(b.end(), {std::uint8_t(width), std::uint8_t(height), 0, 0});
  Put16(b, 1), Put16(b, 32), Put32(b, static_cast<std::uint32_t>(claimed)), Put32(b, 22);
  b.insert(b.end(), image.begin(), image.end());
  return b;
}

Bytes PictureBytesFor(const std::string& path, int width, int height) {
  // With no dot, find_last_of gives npos and adding 1 wraps to 0, so the whole path is compared
  // and normally falls through to the bitmap.
  std::string ending = path.substr(path.find_last_of('.') + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ending == "png") return PngBytes(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
  if (ending == "jpg" || ending == "jpeg") return JpegBytes(width, height);
  if (ending == "gif") return GifBytes(width, height);
  if (ending == "ico") return IcoBytes(width, height);
  return BmpBytes(width, height);
}

}  // namespace dotora::test
