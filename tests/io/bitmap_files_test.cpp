// .bmp files and an icon's bitmap image through the core's own reader: run-
// length codes drawn as small pictures (runs, rows of indices, jumps, an
// early end, codes past the row's end), the rows where the file header
// says, an icon's AND mask and its alpha, the average taken as the rows
// come, and damage refused with the reason.
#include "io/DibReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "pixels/Scaling.h"
#include "io/ByteOrder.h"
#include "support/PictureBytes.h"

namespace dotora::test::bitmaps {
namespace {

constexpr ColourWord kBackground = 0x00123456;
constexpr ColourWord kRed = MakeColour(255, 0, 0), kGreen = MakeColour(0, 255, 0), kBlue = MakeColour(0, 0, 255);
// The colour table of the pictures below, and the letters their art uses;
// '.' is the background.
const std::vector<ColourWord> kTable = {kBlack, kRed, kGreen, kBlue};
const std::map<char, ColourWord> kLetters = {
    {'K', kBlack}, {'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'.', kBackground}};

Picture Art(const std::vector<std::string>& rows) {
  Picture p(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), kBackground);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.At(x, y) = kLetters.at(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  return p;
}

// An info header of `width` x `height` (negative: top-down) and its table.
Bytes InfoHeader(int width, int height, int bits, std::uint32_t compression, const std::vector<ColourWord>& table) {
  Bytes b;
  PutLe32(b, 40), PutLe32(b, static_cast<std::uint32_t>(width)), PutLe32(b, static_cast<std::uint32_t>(height));
  PutLe16(b, 1), PutLe16(b, static_cast<std::uint32_t>(bits)), PutLe32(b, compression);
  PutLe32(b, 0), PutLe32(b, 2835), PutLe32(b, 2835), PutLe32(b, static_cast<std::uint32_t>(table.size())),
      PutLe32(b, 0);
  for (const ColourWord c : table)
    b.insert(b.end(), {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                       static_cast<std::uint8_t>(RedOf(c)), 0});
  return b;
}

// A .bmp file: the file header, the DIB header, `gap` bytes, the rows.
Bytes BmpFile(const Bytes& dibHeader, const Bytes& rows, std::size_t gap = 0) {
  Bytes b = {'B', 'M'};
  PutLe32(b, static_cast<std::uint32_t>(14 + dibHeader.size() + gap + rows.size()));
  PutLe32(b, 0);
  PutLe32(b, static_cast<std::uint32_t>(14 + dibHeader.size() + gap));
  b.insert(b.end(), dibHeader.begin(), dibHeader.end());
  b.insert(b.end(), gap, 0xEE);
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

struct RunLengthCase {
  const char* name;
  int width, height, bits;
  Bytes codes;
  std::vector<std::string> art;  // top row first; empty: refused as damaged
  friend void PrintTo(const RunLengthCase& c, std::ostream* os) { *os << c.name; }
};

class RunLengthCodes : public ::testing::TestWithParam<RunLengthCase> {};

TEST_P(RunLengthCodes, DrawTheirPixelsOverTheBackground) {
  const RunLengthCase& c = GetParam();
  const Bytes file = BmpFile(InfoHeader(c.width, c.height, c.bits, c.bits == 8 ? 1 : 2, kTable), c.codes);
  const LoadedPicture read = ReadBitmapFile(file, kBackground, 0);
  if (c.art.empty()) {
    EXPECT_EQ(read.status, LoadedPicture::Status::Unreadable);
    EXPECT_FALSE(read.error.empty());
    return;
  }
  ASSERT_EQ(read.status, LoadedPicture::Status::Ok) << read.error;
  EXPECT_EQ(read.picture, Art(c.art));
}

// Codes run from the bottom row up.
const RunLengthCase kRunLengthCases[] = {
    {"rle8_runs_and_row_ends", 4, 2, 8, {2, 1, 2, 2, 0, 0, 4, 3, 0, 1}, {"BBBB", "RRGG"}},
    {"rle8_indices_one_by_one_padded", 3, 1, 8, {0, 3, 1, 2, 3, 0, 0, 1}, {"RGB"}},
    {"rle8_jump_right_and_down_leaves_background", 4, 3, 8, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, {"....", "...G", "R..."}},
    {"rle8_early_end_leaves_the_rest_background", 3, 3, 8, {3, 3, 0, 1}, {"...", "...", "BBB"}},
    {"rle8_every_row_without_an_end_mark", 2, 2, 8, {2, 1, 0, 0, 2, 2, 0, 0}, {"GG", "RR"}},
    {"rle8_runs_past_the_row_end_are_cut_not_wrapped",
     2,
     2,
     8,
     {200, 1, 0, 5, 1, 2, 3, 1, 2, 0, 0, 0, 1, 3, 0, 1},
     {"B.", "RR"}},
    {"rle8_jumps_past_the_last_row_end_it", 2, 2, 8, {1, 1, 0, 2, 0, 200, 2, 3}, {"..", "R."}},
    {"rle4_runs_alternate_two_indices", 5, 1, 4, {5, 0x12, 0, 1}, {"RGRGR"}},
    {"rle4_indices_one_by_one_padded", 3, 1, 4, {0, 3, 0x31, 0x20, 0, 1}, {"BRG"}},
    {"rle4_five_indices_take_three_bytes_and_a_pad", 6, 1, 4, {0, 5, 0x12, 0x31, 0x20, 0, 1, 0x30, 0, 1}, {"RGBRGB"}},
    {"rle4_jump_right_and_down", 3, 2, 4, {0, 2, 1, 1, 1, 0x30, 0, 1}, {".B.", "..."}},
    {"rle8_cut_inside_a_run_of_indices", 4, 1, 8, {0, 4, 1, 2}, {}},
    {"rle8_cut_before_its_rows_end", 2, 3, 8, {2, 1, 0, 0}, {}},
    {"rle8_jump_cut_short", 2, 2, 8, {0, 2, 1}, {}},
};

INSTANTIATE_TEST_SUITE_P(Bitmaps, RunLengthCodes, ::testing::ValuesIn(kRunLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uncompressed 8-bit rows, bottom-up, of the art.
Bytes IndexRows(const std::vector<std::string>& art) {
  const std::string letters = "KRGB";
  Bytes rows;
  const std::size_t rowBytes = (art.front().size() + 3) / 4 * 4;
  for (auto row = art.rbegin(); row != art.rend(); ++row) {
    Bytes bytes(rowBytes, 0);
    for (std::size_t x = 0; x < row->size(); ++x) bytes[x] = static_cast<std::uint8_t>(letters.find((*row)[x]));
    rows.insert(rows.end(), bytes.begin(), bytes.end());
  }
  return rows;
}

TEST(BitmapFile, RowsAreReadWhereTheFileHeaderSays) {
  const std::vector<std::string> art = {"RGB", "KBR"};
  const Bytes header = InfoHeader(3, 2, 8, 0, kTable);
  const LoadedPicture packed = ReadBitmapFile(BmpFile(header, IndexRows(art)), kBackground, 0);
  ASSERT_EQ(packed.status, LoadedPicture::Status::Ok) << packed.error;
  EXPECT_EQ(packed.picture, Art(art));
  // Some writers leave bytes between the colour table and the rows.
  const LoadedPicture gap = ReadBitmapFile(BmpFile(header, IndexRows(art), 6), kBackground, 0);
  ASSERT_EQ(gap.status, LoadedPicture::Status::Ok) << gap.error;
  EXPECT_EQ(gap.picture, Art(art));
  // A deeper picture's file may count colours it has no table for: its rows
  // are still where the file header says.
  const Bytes deep = WithWord(InfoHeader(1, 1, 24, 0, {}), 32, 256);
  const LoadedPicture counted = ReadBitmapFile(BmpFile(deep, {0, 0, 0xFF, 0}), kBackground, 0);
  ASSERT_EQ(counted.status, LoadedPicture::Status::Ok) << counted.error;
  EXPECT_EQ(counted.picture, Art({"R"}));
  // Rows said to begin inside the colour table are damage, not colours.
  Bytes inside = BmpFile(header, IndexRows(art));
  inside[10] = 20;
  EXPECT_EQ(ReadBitmapFile(inside, kBackground, 0).status, LoadedPicture::Status::Unreadable);
}

TEST(BitmapFile, IsAveragedAsItsRowsComeAsTheWholePictureWouldBe) {
  for (const auto& [width, height] : {std::pair{40, 37}, {7, 90}, {5, 3}}) {
    std::vector<std::string> art(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), 'K'));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = "KRGB"[(x * 7 + y * 3) % 4];
    const Bytes file = BmpFile(InfoHeader(width, height, 8, 0, kTable), IndexRows(art));
    const LoadedPicture averaged = ReadBitmapFile(file, kBackground, 32);
    ASSERT_EQ(averaged.status, LoadedPicture::Status::Ok) << averaged.error;
    EXPECT_EQ(averaged.picture, ScaleAreaAverage(Art(art), 32, 32)) << width << " x " << height;
  }
}

TEST(BitmapFile, RefusalsSayWhy) {
  const Bytes good = BmpFile(InfoHeader(3, 2, 8, 0, kTable), IndexRows({"RGB", "KBR"}));
  struct Case {
    const char* name;
    Bytes file;
    LoadedPicture::Status status;
  };
  const Case cases[] = {
      {"no file header", Bytes(good.begin(), good.begin() + 10), LoadedPicture::Status::Unreadable},
      {"rows cut short", Bytes(good.begin(), good.end() - 1), LoadedPicture::Status::Unreadable},
      {"a JPEG inside", WithWord(good, 14 + 16, 4), LoadedPicture::Status::Unreadable},
      {"a run-length code of the wrong depth", WithWord(good, 14 + 16, 2), LoadedPicture::Status::Unreadable},
      {"top-down run-length rows", WithWord(WithWord(good, 14 + 16, 1), 14 + 8, static_cast<std::uint32_t>(-2)),
       LoadedPicture::Status::Unreadable},
      {"more pixels than a picture read whole may have", WithWord(WithWord(good, 14 + 4, 4000), 14 + 8, 4000),
       LoadedPicture::Status::TooLarge},
      {"rows claimed past a short file", WithWord(WithWord(good, 14 + 4, 2000), 14 + 8, 2000),
       LoadedPicture::Status::Unreadable},
  };
  for (const Case& c : cases) {
    const LoadedPicture read = ReadBitmapFile(c.file, kBackground, 32);
    EXPECT_EQ(read.status, c.status) << c.name;
    if (c.status == LoadedPicture::Status::Unreadable) {
      EXPECT_FALSE(read.error.empty()) << c.name;
    }
  }
}

// An icon file with one image: the header (its height counting the mask),
// the table, the colour rows and the AND mask rows, all bottom-up.
Bytes IconFile(int width, int height, int bits, const std::vector<ColourWord>& table, const Bytes& rows,
               const std::vector<std::string>& mask) {
  Bytes image = InfoHeader(width, 2 * height, bits, 0, table);
  image.insert(image.end(), rows.begin(), rows.end());
  const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  for (auto row = mask.rbegin(); row != mask.rend(); ++row) {
    Bytes bytes(maskRow, 0);
    for (std::size_t x = 0; x < row->size(); ++x)
      if ((*row)[x] == '#') bytes[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    image.insert(image.end(), bytes.begin(), bytes.end());
  }
  Bytes ico;
  PutLe16(ico, 0), PutLe16(ico, 1), PutLe16(ico, 1);
  ico.insert(ico.end(), {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height), 0, 0});
  PutLe16(ico, 1), PutLe16(ico, static_cast<std::uint32_t>(bits));
  PutLe32(ico, static_cast<std::uint32_t>(image.size())), PutLe32(ico, 22);
  ico.insert(ico.end(), image.begin(), image.end());
  return ico;
}

// 32-bit rows, bottom-up, of colours and one alpha for all.
Bytes ColourRows(const Picture& p, std::uint8_t alpha) {
  Bytes rows;
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x) {
      const ColourWord c = p.At(x, y);
      rows.insert(rows.end(), {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                               static_cast<std::uint8_t>(RedOf(c)), alpha});
    }
  return rows;
}

TEST(IconBitmap, TheMaskMarksTheBackground) {
  const Bytes ico = IconFile(3, 2, 8, kTable, IndexRows({"RGB", "KBR"}), {"#..", "..#"});
  const LoadedPicture read = ReadIconBitmap(ico, kBackground, 0);
  ASSERT_EQ(read.status, LoadedPicture::Status::Ok) << read.error;
  EXPECT_EQ(read.picture, Art({".GB", "KB."}));
}

TEST(IconBitmap, ThirtyTwoBitsKeepTheirAlphaOrElseTheMask) {
  const Picture colours = Art({"RG", "BK"});
  const LoadedPicture halfSeen =
      ReadIconBitmap(IconFile(2, 2, 32, {}, ColourRows(colours, 0x80), {"#.", ".."}), kBackground, 0);
  ASSERT_EQ(halfSeen.status, LoadedPicture::Status::Ok) << halfSeen.error;
  EXPECT_EQ(halfSeen.picture.At(0, 0), LayOver(255, 0, 0, 0x80, kBackground));  // the mask gives way to alpha
  EXPECT_EQ(halfSeen.picture.At(1, 1), LayOver(0, 0, 0, 0x80, kBackground));
  // An alpha byte of zero everywhere is unused: the mask decides.
  const LoadedPicture unused =
      ReadIconBitmap(IconFile(2, 2, 32, {}, ColourRows(colours, 0), {"#.", ".."}), kBackground, 0);
  ASSERT_EQ(unused.status, LoadedPicture::Status::Ok) << unused.error;
  EXPECT_EQ(unused.picture, Art({".G", "BK"}));
}

TEST(IconBitmap, AMissingMaskIsDamage) {
  Bytes ico = IconFile(3, 2, 8, kTable, IndexRows({"RGB", "KBR"}), {"...", "..."});
  ico.resize(ico.size() - 4);
  const LoadedPicture read = ReadIconBitmap(ico, kBackground, 0);
  EXPECT_EQ(read.status, LoadedPicture::Status::Unreadable);
  EXPECT_FALSE(read.error.empty());
}

}  // namespace
}  // namespace dotora::test::bitmaps
