/*
 * Pins down the saved icon byte by byte: 22 bytes of directory, a 40-byte header, 64 of palette,
 * 512 of colour indices and 128 of mask make 766. Tests usually change the working image and then
 * encode it afresh with the platform's key colour, so nothing is carried from one encoding to the
 * next. IconCellsOf is also checked by itself, as the step that splits cells into colour index and
 * mask before they are packed. The write tests go through the fake platform's files to see an old
 * icon replaced or kept.
 */
#include "io/IconFile.h"

#include "model/Palette.h"

#include "model/View.h"
#include "support/EditorFixture.h"

namespace dotora::test {
namespace {

class IconFileTest : public EditorTest {
 public:
  std::vector<std::uint8_t> Bytes() { return IconFileBytes(ed.document, KeyColour(platform)); }
  void FillImage(PaletteIndex index) { ed.document.image.FilledBox(0, 0, 31, 31, index); }
};

// Reads a little-endian number of up to four bytes, highest byte first: E8 02 00 00 gives 2 * 256
// + 232 = 744.
std::uint32_t Le(const std::vector<std::uint8_t>& b, int at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v * 256 + b[at + i];
  return v;
}

// Rows are padded to whole groups of 32 bits: 9 cells of 4 bits are 36 bits, which take 8 bytes.
TEST(RowBytes, PadsToFourBytes) {
  EXPECT_EQ(RowBytes(32, 4), 16);
  EXPECT_EQ(RowBytes(32, 1), 4);
  EXPECT_EQ(RowBytes(3, 1), 4);
  EXPECT_EQ(RowBytes(9, 4), 8);
  EXPECT_EQ(RowBytes(33, 1), 8);
}

TEST_F(IconFileTest, HeaderFields) {
  const auto b = Bytes();
  ASSERT_EQ(b.size(), 766u);
  struct Field {
    const char* name;
    int offset, size;
    std::uint32_t value;
  };
  // The sizes depend on each other: 744 is 40 + 64 + 512 + 128, the offset 22 is 6 + 16, and the
  // image size 640 is colours plus mask. The bitmap height is 64 because it counts the 32 mask
  // rows on top of the 32 colour rows.
  const Field fields[] = {
      {"reserved", 0, 2, 0},     {"type", 2, 2, 1},          {"count", 4, 2, 1},          {"width", 6, 1, 32},
      {"height", 7, 1, 32},      {"colours", 8, 1, 16},      {"entry reserved", 9, 1, 0}, {"planes", 10, 2, 0},
      {"bit count", 12, 2, 0},   {"bytes", 14, 4, 744},      {"offset", 18, 4, 22},       {"header size", 22, 4, 40},
      {"bmp width", 26, 4, 32},  {"bmp height", 30, 4, 64},  {"bmp planes", 34, 2, 1},    {"bmp bits", 36, 2, 4},
      {"compression", 38, 4, 0}, {"image size", 42, 4, 640}, {"x ppm", 46, 4, 0},         {"y ppm", 50, 4, 0},
      {"used", 54, 4, 0},        {"important", 58, 4, 0},
  };
  for (const auto& f : fields) EXPECT_EQ(Le(b, f.offset, f.size), f.value) << f.name;
  // Palette entry 1 (dark blue) and 12 (red), blue first.
  EXPECT_EQ((std::vector<int>{b[66], b[67], b[68], b[69]}), (std::vector<int>{128, 0, 0, 0}));
  // The palette starts at byte 62 with four bytes an entry, so entry 12 is at 62 + 48 = 110.
  EXPECT_EQ((std::vector<int>{b[110], b[111], b[112], b[113]}), (std::vector<int>{0, 0, 255, 0}));
}

TEST_F(IconFileTest, WhiteImageIsIndexFifteenOpaque) {
  const auto b = Bytes();
  // Two cells share a byte, so index 15 twice is 0xFF. A mask bit of 0 means opaque.
  for (int i = 126; i < 638; ++i) ASSERT_EQ(b[i], 0xFF) << i;
  for (int i = 638; i < 766; ++i) ASSERT_EQ(b[i], 0x00) << i;
}

TEST_F(IconFileTest, KeyColourImageIsAllTransparent) {
  FillImage(kKeyIndex);
  const auto b = Bytes();
  // Transparent cells carry colour index 0 beneath their mask bit.
  for (int i = 126; i < 638; ++i) ASSERT_EQ(b[i], 0x00) << i;
  for (int i = 638; i < 766; ++i) ASSERT_EQ(b[i], 0xFF) << i;
}

struct CellPosition {
  int column, row;
  int colourByte;
  bool highNibble;
  int maskByte, maskBit;
};

TEST_F(IconFileTest, CellsLandAtTheirBytes) {
  // Rows are stored bottom up, so row 31 comes first. Cell (0, 0) is at 126 + 31 * 16 = 622 and
  // its mask at 638 + 31 * 4 = 762. The left cell of a pair takes the high nibble, and the
  // leftmost cell of eight takes mask bit 7.
  const CellPosition cases[] = {
      {0, 0, 622, true, 762, 7},  {0, 31, 126, true, 638, 7}, {31, 31, 141, false, 641, 0},
      {1, 0, 622, false, 762, 6}, {8, 31, 130, true, 639, 7},
  };
  for (const auto& c : cases) {
    FillImage(kWhiteIndex);
    // Red (index 12) at the cell, the key colour beside... on its own.
    ed.document.image.SetPixel(c.column, c.row, IndexOf(0x000000FF));
    auto b = Bytes();
    const int nibble = c.highNibble ? b[c.colourByte] >> 4 : b[c.colourByte] & 0x0F;
    EXPECT_EQ(nibble, 12) << c.column << "," << c.row;
    ed.document.image.SetPixel(c.column, c.row, kKeyIndex);
    b = Bytes();
    EXPECT_EQ((b[c.maskByte] >> c.maskBit) & 1, 1) << c.column << "," << c.row;
    // No neighbour in the same mask byte may turn transparent along with the cell.
    EXPECT_EQ(b[c.maskByte] & ~(1 << c.maskBit), 0) << c.column << "," << c.row;
  }
}

TEST_F(IconFileTest, KeyColourEqualToAPaletteColourWritesThoseCellsTransparent) {
  platform.desktopColour = 0x00FFFF00;  // palette cyan
  FillImage(kWhiteIndex);
  ed.document.image.SetPixel(3, 0, IndexOf(0x00FFFF00));
  const IconCells cells = IconCellsOf(ed.document.image.Snapshot(), KeyColour(platform));
  // The top row is the last one stored, so column 3 of row 0 is cell 995. The cell after it is
  // white and must stay opaque.
  const int e = 31 * 32 + 3;
  EXPECT_EQ(cells.bits[e], 0);
  EXPECT_EQ(cells.mask[e], 1);
  EXPECT_EQ(cells.bits[e + 1], 15);
  EXPECT_EQ(cells.mask[e + 1], 0);
}

// Each cell is written with its own index, the key transparent; no
// colour is looked up again on the way.
TEST(IconCellsOf, EveryIndexIsWrittenAsItselfAndTheKeyTransparent) {
  IndexedPicture cells(32, 32, kKeyIndex);
  for (int i = 0; i < kPaletteSize; ++i) cells.At(i, 0) = static_cast<PaletteIndex>(i);
  const IconCells written = IconCellsOf(cells, 0x00A56E3A);
  for (int i = 0; i < kPaletteSize; ++i) {
    EXPECT_EQ(written.bits[static_cast<std::size_t>(31 * 32 + i)], i);
    EXPECT_EQ(written.mask[static_cast<std::size_t>(31 * 32 + i)], 0) << i;
  }
  // Cell 500 is column 20 of the 16th stored row, which the loop left at the key index.
  EXPECT_EQ(written.bits[500], 0);
  EXPECT_EQ(written.mask[500], 1);
}

// The icon is the working image itself: a cell changed is in the next
// save, with no view to repaint first.
TEST_F(IconFileTest, ReadsTheWorkingImage) {
  ed.document.image.SetPixel(0, 0, IndexOf(0x000000FF));
  EXPECT_EQ(IconCellsOf(ed.document.image.Snapshot(), KeyColour(platform)).bits[992], 12);
}

TEST_F(IconFileTest, WriteReplacesALongerFileWithExactly766Bytes) {
  const std::string path = "/icons/a.ico";
  // Longer than an icon, so any tail of the old file left behind would show in the size.
  platform.files[path] = std::vector<std::uint8_t>(2000, 0xAB);
  EXPECT_TRUE(WriteIconFile(ed.document, platform, path).Ok());
  EXPECT_EQ(platform.files[path].size(), 766u);
  EXPECT_TRUE(Told().empty());
}

TEST_F(IconFileTest, FailedWriteKeepsTheOldFileAndItsMessageSaysWhy) {
  const std::string path = "/locked/a.ico";
  platform.unwritableFolders.insert("/locked");
  platform.files[path] = {1, 2, 3};
  const WriteOutcome outcome = WriteIconFile(ed.document, platform, path);
  EXPECT_FALSE(outcome.Ok());
  EXPECT_EQ(platform.files[path], (std::vector<std::uint8_t>{1, 2, 3}));
  // The single message counted below comes from this call: a failed write only returns its reason,
  // and telling the user is a separate step.
  ShowWriteFailure(ed, path, outcome.Why());
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("/locked/a.ico"), std::string::npos);
  EXPECT_NE(Told()[0].text.find("書き込む権限がありません"), std::string::npos);
  EXPECT_EQ(Told()[0].title, WindowCaption(ed));
  EXPECT_EQ(Told()[0].buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace dotora::test

#include "art/ProgramIcon.h"

namespace dotora::test {
namespace {

// The program's own icon, made without an editor for the Windows program's
// resources, is exactly what the editor saves when the icon is drawn in it.
TEST_F(IconFileTest, ProgramIconIsWhatTheEditorSavesOfIt) {
  const auto& rows = AppIconRows();
  // The art is indexed row first and SetPixel column first; mixing them up would turn the picture
  // over its diagonal.
  for (int y = 0; y < kImageSize; ++y)
    for (int x = 0; x < kImageSize; ++x) ed.document.image.SetPixel(x, y, AppIconIndex(rows[y][x]));
  EXPECT_EQ(ProgramIconFile(), IconFileBytes(ed.document, KeyColour(platform)));
}

}  // namespace
}  // namespace dotora::test
