#pragma once
// Small generators of picture files, correct in every header field the
// probe reads, for tests that need files of a type, a size or a damage
// without binary blobs in the tree.
#include <cstdint>
#include <string>
#include <vector>

namespace dotora::test {

using Bytes = std::vector<std::uint8_t>;

Bytes PngBytes(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, std::uint8_t colourType = 2,
               bool transparentColour = false);
// A JPEG with the given number of scans; without its end marker when cut.
// Its frame is progressive unless `baseline`, with one component for each
// sampling byte (horizontal factor in the high nibble, vertical in the low).
Bytes JpegBytes(int width, int height, int scans = 1, bool cut = false, std::vector<std::uint8_t> sampling = {0x11},
                bool baseline = false);
// Bytes cut into GIF sub-blocks of at most 255 bytes, without the
// terminating empty block.
Bytes GifSubBlocks(const Bytes& data);
// A GIF with one frame; without its trailer when cut; its data gives
// `pixels` pixels (all of them by default).
Bytes GifBytes(int width, int height, bool cut = false, std::int64_t pixels = -1);
// An uncompressed 24-bit bitmap; `keepRows` rows of pixel data (all by default).
Bytes BmpBytes(int width, int height, int keepRows = -1);
// An 8-bit run-length coded bitmap of `rows` rows of one run each (of
// `height`), with its end-of-bitmap mark or without.
Bytes Rle8Bytes(int width, int height, int rows, bool endMark);
// `b` with the 32-bit little-endian word at `at` replaced.
Bytes WithWord(Bytes b, std::size_t at, std::uint32_t v);
// An icon whose one image is a bitmap, or a PNG, of the given size; with
// `withData` false the bitmap's pixels are left out (the directory still
// counts them), for headers that claim more than a test should allocate.
Bytes IcoBytes(int width, int height, bool innerPng = false, bool withData = true);
// A file of the type its name ends in (.png, .jpg, .gif, .ico; a bitmap otherwise).
Bytes PictureBytesFor(const std::string& path, int width = 2, int height = 2);

}  // namespace dotora::test
