// The probe on generated files: type by content, size from the headers,
// the bounds of each type, and damage found before decoding.
#include "io/PictureProbe.h"

#include <gtest/gtest.h>

#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

ProbeResult Probe(const Bytes& b) { return ProbePicture(b, b.size()); }

// A copy of the JPEG's frame header, marked baseline, after its last scan.
Bytes WithSecondFrameHeader(Bytes jpeg) {
  const std::size_t length = jpeg[4] << 8 | jpeg[5];
  Bytes header(jpeg.begin() + 2, jpeg.begin() + 4 + static_cast<std::ptrdiff_t>(length));
  header[1] = 0xC0;
  jpeg.insert(jpeg.end() - 2, header.begin(), header.end());
  return jpeg;
}

// A one-image icon whose directory names that image `count` times (each
// entry `shift` bytes further into it and shorter than the one before).
Bytes WithEntries(const Bytes& ico, std::size_t count, std::uint32_t shift = 0) {
  const std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(count);
  Bytes b = {0, 0, 1, 0, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
  for (std::size_t i = 0; i < count; ++i) {
    Bytes entry(ico.begin() + 6, ico.begin() + 22);
    const std::uint32_t moved = shift * static_cast<std::uint32_t>(i);
    const std::uint32_t size = (entry[8] | entry[9] << 8 | entry[10] << 16 | entry[11] << 24) - moved;
    for (int k = 0; k < 4; ++k) {
      entry[8 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(size >> (8 * k));
      entry[12 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((offset + moved) >> (8 * k));
    }
    b.insert(b.end(), entry.begin(), entry.end());
  }
  b.insert(b.end(), ico.begin() + 22, ico.end());
  return b;
}

// A PNG whose chunk after the header claims `length` bytes, with only a
// few of them in the file.
Bytes PngWithChunkClaiming(std::uint32_t length) {
  Bytes b = PngBytes(1, 1);
  b.resize(33);  // the signature and the header chunk
  for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(length >> (8 * k)));
  b.insert(b.end(), {'t', 'E', 'X', 't'});
  b.resize(100, 'a');
  return b;
}

// An icon whose `count` entries each name a small PNG of their own whose
// first chunk after the header jumps into one tail of empty chunks that
// all of them share: walking the tail once per entry would cost the tail's
// size times the entries.
Bytes IconOfPngsSharingATail(std::size_t count, std::size_t tailChunks) {
  const Bytes png = PngBytes(16, 16);
  const std::size_t own = 33 + 12;  // the signature, the header, one chunk header
  const std::size_t tailAt = 6 + 16 * count + own * count;
  Bytes b = {0, 0, 1, 0, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * count + own * i;
    const std::uint32_t size = static_cast<std::uint32_t>(own);
    b.insert(b.end(), {16, 16, 0, 0, 1, 0, 32, 0});
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(size >> (8 * k)));
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(at >> (8 * k)));
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * count + own * i;
    b.insert(b.end(), png.begin(), png.begin() + 33);
    // A chunk whose data runs from here to the shared tail.
    const std::uint32_t jump = static_cast<std::uint32_t>(tailAt - (at + own));
    for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(jump >> (8 * k)));
    b.insert(b.end(), {'t', 'E', 'X', 't'});
  }
  for (std::size_t i = 0; i < tailChunks; ++i) b.insert(b.end(), {0, 0, 0, 0, 'a', 'b', 'C', 'd', 0, 0, 0, 0});
  return b;
}

struct ProbeCase {
  const char* name;
  Bytes bytes;
  PictureType type;
  ProbeVerdict verdict;
  std::int64_t width, height;
};

class ProbeCases : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeCases, TypeSizeAndVerdict) {
  const ProbeCase& c = GetParam();
  const ProbeResult r = Probe(c.bytes);
  EXPECT_EQ(r.type, c.type);
  EXPECT_EQ(r.verdict, c.verdict) << r.detail;
  if (c.verdict == ProbeVerdict::Ok) {
    EXPECT_EQ(std::make_pair(r.width, r.height), std::make_pair(c.width, c.height));
  }
}

const ProbeCase kProbeCases[] = {
    {"png", PngBytes(40, 30), PictureType::Png, ProbeVerdict::Ok, 40, 30},
    {"png_just_over_the_bound", PngBytes(10001, 10000), PictureType::Png, ProbeVerdict::TooLarge, 0, 0},
    // The rows a decoder delivers (red, green, blue, alpha where there is
    // transparency; 8 or 16 bits each) are bounded too: 150 MB.
    {"png_rgb_7000_square_147_mb", PngBytes(7000, 7000), PictureType::Png, ProbeVerdict::Ok, 7000, 7000},
    {"png_rgb_12000_by_8000_288_mb", PngBytes(12000, 8000), PictureType::Png, ProbeVerdict::TooLarge, 0, 0},
    {"png_rgb_7000_square_with_a_transparent_colour_196_mb", PngBytes(7000, 7000, 8, 2, true), PictureType::Png,
     ProbeVerdict::TooLarge, 0, 0},
    {"png_rgba_6000_square_144_mb", PngBytes(6000, 6000, 8, 6), PictureType::Png, ProbeVerdict::Ok, 6000, 6000},
    {"png_16_bit_rgba_10000_square_800_mb", PngBytes(10000, 10000, 16, 6), PictureType::Png, ProbeVerdict::TooLarge, 0,
     0},
    {"png_16_bit_rgb_5000_square_150_mb", PngBytes(5000, 5000, 16, 2), PictureType::Png, ProbeVerdict::Ok, 5000, 5000},
    {"png_1_bit_grey_10000_square_delivered_as_300_mb", PngBytes(10000, 10000, 1, 0), PictureType::Png,
     ProbeVerdict::TooLarge, 0, 0},
    {"jpeg", JpegBytes(640, 480), PictureType::Jpeg, ProbeVerdict::Ok, 640, 480},
    {"jpeg_with_the_most_scans_allowed", JpegBytes(8, 8, kMaxJpegScans), PictureType::Jpeg, ProbeVerdict::Ok, 8, 8},
    {"jpeg_with_one_scan_too_many", JpegBytes(8, 8, kMaxJpegScans + 1), PictureType::Jpeg, ProbeVerdict::Damaged, 0, 0},
    {"jpeg_without_scans", JpegBytes(8, 8, 0), PictureType::Jpeg, ProbeVerdict::Damaged, 0, 0},
    // A progressive or many-scan JPEG keeps every coefficient of the whole
    // picture while it decodes, 2 bytes a sample, at any output scale: a
    // small file can claim hundreds of megabytes.
    {"progressive_cmyk_10000_square", JpegBytes(10000, 10000, 3, false, {0x11, 0x11, 0x11, 0x11}), PictureType::Jpeg,
     ProbeVerdict::TooLarge, 0, 0},
    {"progressive_grey_10000_square", JpegBytes(10000, 10000, 3), PictureType::Jpeg, ProbeVerdict::TooLarge, 0, 0},
    {"progressive_24_megapixel_photo_subsampled", JpegBytes(6000, 4000, 10, false, {0x22, 0x11, 0x11}),
     PictureType::Jpeg, ProbeVerdict::Ok, 6000, 4000},
    {"progressive_24_megapixel_grey", JpegBytes(6000, 4000, 10), PictureType::Jpeg, ProbeVerdict::Ok, 6000, 4000},
    {"many_scan_sequential_10000_square", JpegBytes(10000, 10000, 3, false, {0x11, 0x11, 0x11}, true),
     PictureType::Jpeg, ProbeVerdict::TooLarge, 0, 0},
    {"one_scan_baseline_10000_square", JpegBytes(10000, 10000, 1, false, {0x22, 0x11, 0x11}, true), PictureType::Jpeg,
     ProbeVerdict::Ok, 10000, 10000},
    {"frame_without_components", JpegBytes(64, 64, 1, false, {}), PictureType::Jpeg, ProbeVerdict::Damaged, 0, 0},
    {"sampling_factor_zero", JpegBytes(64, 64, 1, false, {0x11, 0x01}), PictureType::Jpeg, ProbeVerdict::Damaged, 0, 0},
    // A progressive frame header with its scan, then the same header
    // marked baseline: a decoder would keep the first frame's coefficients.
    {"jpeg_with_a_second_frame_header", WithSecondFrameHeader(JpegBytes(10000, 10000, 1)), PictureType::Jpeg,
     ProbeVerdict::Damaged, 0, 0},
    {"gif", GifBytes(20, 10), PictureType::Gif, ProbeVerdict::Ok, 20, 10},
    {"gif_at_the_decoded_bound", GifBytes(4000, 2000), PictureType::Gif, ProbeVerdict::Ok, 4000, 2000},
    // A GIF whose data ends after 3 pixels: shown half empty if decoded.
    {"gif_data_ending_after_3_pixels", GifBytes(20, 10, false, 3), PictureType::Gif, ProbeVerdict::Damaged, 0, 0},
    {"gif_data_one_pixel_short", GifBytes(20, 10, false, 199), PictureType::Gif, ProbeVerdict::Damaged, 0, 0},
    {"bmp_pixel_offset_zero", WithWord(BmpBytes(7, 5), 10, 0), PictureType::Bmp, ProbeVerdict::Damaged, 0, 0},
    {"bmp_pixel_offset_inside_the_header", WithWord(BmpBytes(7, 5), 10, 40), PictureType::Bmp, ProbeVerdict::Damaged, 0,
     0},
    {"rle8_whole", Rle8Bytes(16, 8, 8, true), PictureType::Bmp, ProbeVerdict::Ok, 16, 8},
    {"rle8_every_row_without_the_end_mark", Rle8Bytes(16, 8, 8, false), PictureType::Bmp, ProbeVerdict::Ok, 16, 8},
    {"rle8_cut_in_half", Rle8Bytes(16, 8, 4, false), PictureType::Bmp, ProbeVerdict::Damaged, 0, 0},
    {"bmp", BmpBytes(7, 5), PictureType::Bmp, ProbeVerdict::Ok, 7, 5},
    {"bmp_one_row_short", BmpBytes(7, 5, 4), PictureType::Bmp, ProbeVerdict::Damaged, 0, 0},
    {"ico_bitmap", IcoBytes(32, 32), PictureType::Ico, ProbeVerdict::Ok, 32, 32},
    {"ico_png", IcoBytes(48, 48, true), PictureType::Ico, ProbeVerdict::Ok, 48, 48},
    {"ico_with_the_most_entries_allowed_naming_one_image", WithEntries(IcoBytes(32, 32), kMaxIconImages),
     PictureType::Ico, ProbeVerdict::Ok, 32, 32},
    {"ico_with_one_entry_too_many", WithEntries(IcoBytes(32, 32), kMaxIconImages + 1), PictureType::Ico,
     ProbeVerdict::Damaged, 0, 0},
    {"ico_whose_two_entries_name_overlapping_images", WithEntries(IcoBytes(32, 32), 2, 1), PictureType::Ico,
     ProbeVerdict::Damaged, 0, 0},
    // A chunk claiming 2 GB in a 100-byte file is a file cut short, not a
    // picture too large.
    {"png_with_a_chunk_claiming_2_gb", PngWithChunkClaiming(0x7FFFFFF0u), PictureType::Png, ProbeVerdict::Damaged, 0,
     0},
    {"png_with_a_chunk_claiming_one_byte_more_than_the_file", PngWithChunkClaiming(56), PictureType::Png,
     ProbeVerdict::Damaged, 0, 0},
    {"png_whose_chunks_end_inside", PngWithChunkClaiming(55), PictureType::Png, ProbeVerdict::Ok, 1, 1},
    // Each entry's PNG is judged from its own bytes, so the jump out of
    // them is the damage it is, found without walking the shared tail.
    {"ico_of_pngs_jumping_into_a_shared_tail", IconOfPngsSharingATail(kMaxIconImages, 1000), PictureType::Ico,
     ProbeVerdict::Damaged, 0, 0},
    {"nothing", {}, PictureType::Unknown, ProbeVerdict::NotAPicture, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Files, ProbeCases, ::testing::ValuesIn(kProbeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every prefix of a good file is judged without reading past its end.
TEST(PictureProbe, EveryPrefixIsJudgedSafely) {
  for (const Bytes& whole : {PngBytes(9, 9), JpegBytes(9, 9, 3), GifBytes(9, 9), BmpBytes(9, 9), IcoBytes(9, 9)}) {
    for (std::size_t n = 0; n < whole.size(); ++n) {
      const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      const ProbeResult r = ProbePicture(prefix, prefix.size());
      EXPECT_NE(r.verdict, ProbeVerdict::TooLarge) << n;
    }
  }
}

}  // namespace
}  // namespace dotora::test
