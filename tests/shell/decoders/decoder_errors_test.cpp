// The shared PNG and JPEG decoders leave a damaged picture by a long jump
// out of libpng and libjpeg, on every build the page's included: a refusal
// with the library's reason, and the next picture decodes as if none had
// gone before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/decoders/ByteSource.h"
#include "shell/decoders/JpegDecode.h"
#include "shell/decoders/PngStream.h"
#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Be32(Bytes& b, std::uint32_t v) {
  for (const int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& png, const char* type, const Bytes& data) {
  Be32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  Be32(png, Crc32(png.data() + start, png.size() - start));
}

// Bytes as a zlib stream of one stored (uncompressed) block.
Bytes Stored(const Bytes& data) {
  Bytes z = {0x78, 0x01, 0x01, static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(data.size() >> 8),
             static_cast<std::uint8_t>(~data.size()), static_cast<std::uint8_t>(~data.size() >> 8)};
  z.insert(z.end(), data.begin(), data.end());
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : data) a = (a + byte) % 65521, b = (b + a) % 65521;
  Be32(z, b << 16 | a);
  return z;
}

const Bytes kHeader = {0, 0, 0, 2, 0, 0, 0, 2, 8, 2, 0, 0, 0};  // 2 x 2, 8-bit RGB

// A 2 x 2 PNG of one colour, with its pixel data or without.
Bytes Png(std::uint8_t red, std::uint8_t green, std::uint8_t blue, bool withPixels = true) {
  Bytes png = {137, 80, 78, 71, 13, 10, 26, 10};
  Chunk(png, "IHDR", kHeader);
  Bytes rows;
  for (int y = 0; y < 2; ++y) rows.insert(rows.end(), {0, red, green, blue, red, green, blue});
  if (withPixels) Chunk(png, "IDAT", Stored(rows));
  Chunk(png, "IEND", {});
  return png;
}

LoadedPicture AveragedPng(const Bytes& png) {
  PictureRequest request;
  request.cropWidth = request.cropHeight = 2;
  return AveragePngBytes(png, request, kWhite);
}

TEST(DecoderErrors, ADamagedPngIsRefusedAndTheNextOneDecodes) {
  const Bytes good = Png(0, 0, 255);
  Bytes badChecksum = good;
  badChecksum[29] ^= 0xFF;  // the header's checksum
  const Bytes cut(good.begin(), good.end() - 20);  // into the pixel data
  const struct {
    const char* what;
    Bytes png;
  } damaged[] = {{"a bad checksum", badChecksum}, {"a cut stream", cut}, {"no pixel data", Png(0, 0, 255, false)}};
  for (const auto& c : damaged) {
    const LoadedPicture refused = AveragedPng(c.png);
    EXPECT_EQ(refused.status, LoadedPicture::Status::Unreadable) << c.what;
    EXPECT_FALSE(refused.error.empty()) << c.what;
    const LoadedPicture next = AveragedPng(good);
    ASSERT_EQ(next.status, LoadedPicture::Status::Ok) << "after " << c.what << ": " << next.error;
    EXPECT_EQ(next.picture.At(0, 0), MakeColour(0, 0, 255)) << "after " << c.what;
  }
}

TEST(DecoderErrors, AJpegWithoutItsTablesIsRefusedAndThePngAfterItDecodes) {
  const Bytes jpeg = JpegBytes(16, 16, 1, false, {0x11}, true);
  MemorySource source(jpeg);
  PictureRequest request;
  request.format = PictureFormat::Jpeg;
  const LoadedPicture refused = DecodeJpeg(source, request);
  EXPECT_EQ(refused.status, LoadedPicture::Status::Unreadable);
  EXPECT_FALSE(refused.error.empty());
  EXPECT_EQ(AveragedPng(Png(255, 0, 0)).picture.At(0, 0), MakeColour(255, 0, 0));
}

}  // namespace
}  // namespace dotora::test
