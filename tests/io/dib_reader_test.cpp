// The clipboard's device-independent bitmaps in every form Windows
// programs write: a small picture encoded by an obvious encoder in each
// form must read back the same; damage, unknown forms and huge headers are
// refused with the reason, nothing read past the end.
#include "io/DibReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>

namespace dotora::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends little-endian and keeps the low 16 bits of v, dropping the rest without a sign; Put32
// builds on it by sending the low half first.
void Put16(Bytes& b, std::uint32_t v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); }
void Put32(Bytes& b, std::uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }

// One way of writing the same picture. Encode turns it into bytes, and a row added to kForms is
// used by both the read-back test and the prefix test.
struct Form {
  const char* name;
  std::uint32_t header;  // 12, 40, 52, 56, 108 or 124
  int bits;
  std::uint32_t compression;  // 0 BI_RGB, 3 BI_BITFIELDS, 6 BI_ALPHABITFIELDS
  // In the order red, green, blue, alpha. Above 8 bits Encode packs pixels by them even when
  // compression is 0, so they must then match the layout the depth implies.
  std::array<std::uint32_t, 4> masks;
  bool topDown;
  friend void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }
};

// Six colours whose channels are 0 or 255, exact in every depth.
Picture Sample(int colours) {
  const ColourWord all[] = {MakeColour(255, 0, 0),  MakeColour(0, 255, 0), MakeColour(0, 0, 255), kWhite, kBlack,
                            MakeColour(255, 255, 0)};
  Picture p(3, 2, kBlack);
  // With colours = 2, red and green alternate over the six pixels, so a 1-bit form needs just two
  // palette entries.
  for (int i = 0; i < 6; ++i) p.pixels[static_cast<std::size_t>(i)] = all[i % colours];
  return p;
}

// Scales each 0 to 255 channel to the width of its mask, rounding to nearest, and shifts it into
// place. Red 255 under 0x7C00: top is 31, (255 * 31 + 127) / 255 = 31, shifted by 10 gives 0x7C00.
std::uint32_t Packed(ColourWord c, const std::array<std::uint32_t, 4>& m) {
  auto channel = [](int value, std::uint32_t mask) -> std::uint32_t {
    // countr_zero of 0 is 32, and shifting a 32-bit value by 32 is undefined, so an absent channel
    // must leave here.
    if (mask == 0) return 0;
    const std::uint32_t top = mask >> std::countr_zero(mask);
    return ((static_cast<std::uint32_t>(value) * top + 127) / 255) << std::countr_zero(mask);
  };
  // Alpha is written as fully opaque; a form whose alpha mask is 0 gets no alpha bits from it.
  return channel(RedOf(c), m[0]) | channel(GreenOf(c), m[1]) | channel(BlueOf(c), m[2]) | channel(255, m[3]);
}

// Writes header, masks, colour table and rows in that order, with nothing after the last row. A
// colourCount of 0 goes into the header as 0 and gives a full table for the depth.
Bytes Encode(const Form& f, const Picture& p, std::uint32_t colourCount = 0) {
  Bytes b;
  std::vector<ColourWord> palette;
  // Colours are kept once each, in order of first appearance; the index stored for a pixel is its
  // colour's position in this list.
  if (f.bits <= 8)
    for (const ColourWord c : p.pixels)
      if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  // This header has 16-bit sizes and no field for compression or colour count. Its height carries
  // no sign here, so forms using it keep topDown false.
  if (f.header == 12) {
    Put32(b, 12), Put16(b, static_cast<std::uint32_t>(p.width)), Put16(b, static_cast<std::uint32_t>(p.height));
    Put16(b, 1), Put16(b, static_cast<std::uint32_t>(f.bits));
  } else {
    Put32(b, f.header), Put32(b, static_cast<std::uint32_t>(p.width));
    // A negative height marks top-down rows: -2 is stored as 0xFFFFFFFE.
    Put32(b, static_cast<std::uint32_t>(f.topDown ? -p.height : p.height));
    Put16(b, 1), Put16(b, static_cast<std::uint32_t>(f.bits)), Put32(b, f.compression);
    Put32(b, 0), Put32(b, 2835), Put32(b, 2835), Put32(b, colourCount), Put32(b, 0);
    // From 52 bytes on, the masks are part of the header and are written whatever the compression.
    // 40 + 4 * 4 = 56 bytes are then filled up to 108 or 124.
    if (f.header >= 52) {
      for (int i = 0; i < (f.header >= 56 ? 4 : 3); ++i) Put32(b, f.masks[static_cast<std::size_t>(i)]);
      b.resize(f.header, 0);  // colour space fields of the V4 and V5 headers
    } else if (f.compression != 0) {
      // A 40-byte header has no room for masks, so they follow it, ahead of the rows.
      for (int i = 0; i < (f.compression == 6 ? 4 : 3); ++i) Put32(b, f.masks[static_cast<std::size_t>(i)]);
    }
  }
  if (f.bits <= 8) {
    // An 8-bit form gets 256 entries though the sample has six colours; the spare ones are black.
    const std::size_t entries = colourCount != 0 ? colourCount : (std::size_t{1} << f.bits);
    for (std::size_t i = 0; i < entries; ++i) {
      const ColourWord c = i < palette.size() ? palette[i] : kBlack;
      b.push_back(static_cast<std::uint8_t>(BlueOf(c))), b.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      b.push_back(static_cast<std::uint8_t>(RedOf(c)));
      // Table entries are three bytes after a 12-byte header and four after the others.
      if (f.header != 12) b.push_back(0);
    }
  }
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 = 12 bytes,
  // three of them padding.
  const std::size_t rowBytes = (static_cast<std::size_t>(p.width) * f.bits + 31) / 32 * 4;
  for (int r = 0; r < p.height; ++r) {
    const int y = f.topDown ? r : p.height - 1 - r;
    Bytes row(rowBytes, 0);
    for (int x = 0; x < p.width; ++x) {
      const ColourWord c = p.At(x, y);
      if (f.bits <= 8) {
        const auto index = static_cast<std::uint32_t>(std::find(palette.begin(), palette.end(), c) - palette.begin());
        const std::size_t bit = static_cast<std::size_t>(x) * f.bits;
        // The leftmost pixel takes the highest bits. At 4 bits, x = 1 has bit = 4 and shift 0, the
        // low half of byte 0; x = 2 starts byte 1 with shift 4.
        row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - f.bits - bit % 8));
      } else {
        const std::uint32_t v = Packed(c, f.masks);
        // Low byte first, so k888 comes out as blue, green, red.
        for (int i = 0; i < f.bits / 8; ++i) row[static_cast<std::size_t>(x * f.bits / 8 + i)] = (v >> (8 * i)) & 0xFF;
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

constexpr std::array<std::uint32_t, 4> kNone{};
constexpr std::array<std::uint32_t, 4> k555{0x7C00, 0x03E0, 0x001F, 0};
constexpr std::array<std::uint32_t, 4> k565{0xF800, 0x07E0, 0x001F, 0};
constexpr std::array<std::uint32_t, 4> k888{0xFF0000, 0x00FF00, 0x0000FF, 0};
constexpr std::array<std::uint32_t, 4> k8888{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
constexpr std::array<std::uint32_t, 4> kRgba{0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};

class DibForms : public ::testing::TestWithParam<Form> {};

TEST_P(DibForms, ReadsBackThePicture) {
  const Form& f = GetParam();
  const Picture picture = Sample(f.bits == 1 ? 2 : 6);
  const DibPicture read = ReadDib(Encode(f, picture), 1 << 22);
  ASSERT_EQ(read.status, DibPicture::Status::Ok) << read.why;
  EXPECT_EQ(read.picture, picture);
}

const Form kForms[] = {
    {"core_1_bit", 12, 1, 0, kNone, false},
    {"core_8_bit", 12, 8, 0, kNone, false},
    {"core_24_bit", 12, 24, 0, k888, false},
    {"info_1_bit", 40, 1, 0, kNone, false},
    {"info_4_bit", 40, 4, 0, kNone, false},
    {"info_8_bit", 40, 8, 0, kNone, false},
    {"info_8_bit_top_down", 40, 8, 0, kNone, true},
    {"info_16_bit_555", 40, 16, 0, k555, false},
    {"info_16_bit_565_bitfields", 40, 16, 3, k565, false},
    {"info_24_bit", 40, 24, 0, k888, false},
    {"info_24_bit_top_down", 40, 24, 0, k888, true},
    {"info_32_bit_unused_alpha_byte", 40, 32, 0, k888, false},
    {"info_32_bit_bitfields", 40, 32, 3, k888, false},
    {"info_32_bit_alphabitfields", 40, 32, 6, k8888, false},
    {"info_32_bit_rgba_masks", 40, 32, 6, kRgba, true},
    {"v2_16_bit_565", 52, 16, 3, k565, false},
    {"v3_32_bit_with_alpha", 56, 32, 3, k8888, false},
    {"v4_24_bit", 108, 24, 0, k888, false},
    {"v5_32_bit_bitfields_with_alpha", 124, 32, 3, k8888, true},
    {"v5_8_bit", 124, 8, 0, kNone, false},
};

INSTANTIATE_TEST_SUITE_P(Forms, DibForms, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// Alpha is laid over white; an alpha channel of zeros everywhere is an
// unused byte, not a transparent picture.
TEST(DibReader, AlphaIsLaidOverWhiteUnlessItIsZeroEverywhere) {
  const Form f{"v5", 124, 32, 3, k8888, false};
  Bytes half = Encode(f, Sample(6));
  // The rows are the last 3 * 2 * 4 = 24 bytes, as 32-bit rows need no padding. Alpha is the
  // fourth byte of each pixel, since its mask is the top byte.
  const std::size_t pixels = half.size() - 3 * 2 * 4;
  for (std::size_t i = pixels + 3; i < half.size(); i += 4) half[i] = 0x80;
  const DibPicture read = ReadDib(half, 1 << 22);
  ASSERT_EQ(read.status, DibPicture::Status::Ok);
  EXPECT_EQ(read.picture.At(0, 0), LayOver(255, 0, 0, 0x80, kWhite));

  Bytes none = Encode(f, Sample(6));
  for (std::size_t i = pixels + 3; i < none.size(); i += 4) none[i] = 0;
  EXPECT_EQ(ReadDib(none, 1 << 22).picture, Sample(6));
}

struct Refusal {
  const char* name;
  Bytes dib;
  DibPicture::Status status;
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

// Overwrites in place and never grows b, so at + size must lie within it. Taking b by value leaves
// the shared good bitmaps unchanged. Planes and depth are 16-bit neighbours, so they need size 2:
// four bytes at 12 would also clear the depth at 14.
Bytes With(Bytes b, std::size_t at, std::uint32_t v, int size = 4) {
  for (int i = 0; i < size; ++i) b[at + static_cast<std::size_t>(i)] = (v >> (8 * i)) & 0xFF;
  return b;
}

const Form kInfo24{"info_24", 40, 24, 0, k888, false};
const Form kInfo8{"info_8", 40, 8, 0, kNone, false};
// Built during static initialisation, in order of definition: it must stay below kInfo24 and above
// kRefusals, which copies it.
const Bytes kGood24 = Encode(kInfo24, Sample(6));
const Bytes kGood8 = Encode(kInfo8, Sample(6));

class DibRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(DibRefusals, SayWhyAndReadNothing) {
  const Refusal& r = GetParam();
  const DibPicture read = ReadDib(r.dib, 1 << 22);
  EXPECT_EQ(read.status, r.status);
  EXPECT_EQ(read.picture.pixels.size(), 0u);
  // A picture that is too large may come without a reason; the status alone tells it.
  if (r.status != DibPicture::Status::TooLarge) {
    EXPECT_FALSE(read.why.empty());
  }
}

using S = DibPicture::Status;
// Offsets patched: 4 width, 8 height, 12 planes, 14 depth, 16 compression, 32 colour count. At
// four bytes an entry, 0x40000001 colours take 0x100000004 bytes, which is 4 in 32 bits. The huge
// sizes come with few bytes and still expect TooLarge, so size must be judged before missing rows.
// Height 0x80000000 has no positive counterpart in 32 bits.
const Refusal kRefusals[] = {
    {"nothing", {}, S::Damaged},
    {"os2_header", With(kGood24, 0, 64), S::Unsupported},
    {"rle8_with_24_bits", With(kGood24, 16, 1), S::Damaged},
    {"jpeg_inside", With(kGood24, 16, 4), S::Unsupported},
    {"png_inside", With(kGood24, 16, 5), S::Unsupported},
    {"rows_cut_short", Bytes(kGood24.begin(), kGood24.end() - 1), S::Damaged},
    {"header_cut_short", Bytes(kGood24.begin(), kGood24.begin() + 30), S::Damaged},
    {"zero_width", With(kGood24, 4, 0), S::Damaged},
    {"zero_height", With(kGood24, 8, 0), S::Damaged},
    {"two_planes", With(kGood24, 12, 2, 2), S::Damaged},
    {"two_bits", With(kGood24, 14, 2, 2), S::Damaged},
    {"bitfields_with_24_bits", With(kGood24, 16, 3), S::Damaged},
    // A colour count that would wrap a 32-bit offset: refused, not read shifted.
    {"colour_count_wrapping_the_offset", With(kGood24, 32, 0x40000001), S::Damaged},
    {"more_colours_than_8_bits_index", With(kGood8, 32, 300), S::Damaged},
    {"huge_header_without_data", With(With(kGood24, 4, 5000), 8, 5000), S::TooLarge},
    {"top_down_huge", With(With(kGood24, 4, 5000), 8, static_cast<std::uint32_t>(-5000)), S::TooLarge},
    {"most_negative_height", With(kGood24, 8, 0x80000000u), S::TooLarge},
};

INSTANTIATE_TEST_SUITE_P(Refusals, DibRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DibReader, BrokenMaskIsRefused) {
  // The red mask has two separate runs of bits, so it describes no single channel. The packed
  // pixel values do not matter here.
  const Form f{"v5", 124, 32, 3, {0x00FF00FF, 0x0000FF00, 0, 0}, false};
  EXPECT_EQ(ReadDib(Encode(f, Sample(2)), 1 << 22).status, DibPicture::Status::Damaged);
}

// Every prefix of every form is judged without reading past its end.
TEST(DibReader, EveryPrefixIsSafe) {
  for (const Form& f : kForms) {
    const Bytes whole = Encode(f, Sample(f.bits == 1 ? 2 : 6));
    // Starts with no bytes at all and stops one short of the whole. For 24-bit forms that last
    // missing byte is row padding, so even incomplete padding must be refused.
    for (std::size_t n = 0; n < whole.size(); ++n)
      EXPECT_NE(ReadDib(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)), 1 << 22).status,
                DibPicture::Status::Ok)
          << f.name << " " << n;
  }
}

}  // namespace
}  // namespace dotora::test
