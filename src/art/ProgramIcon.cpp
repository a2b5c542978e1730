/*
 * Turns letter-coded pixel art into .ico bytes by two routes. ProgramIconFile maps the 32-pixel
 * art to palette indices and leaves the file to the editor's own icon writer, while
 * ProgramIconSetFile scales the art for each listed size, encodes it as a 32-bit image and writes
 * the directory that points to the images. Both take their colours from AppIconColour, with '.'
 * for a transparent pixel, so a change to the letters' colours or to the 32-pixel art reaches both
 * files.
 */
#include "art/ProgramIcon.h"

#include "model/Palette.h"
#include "io/ByteOrder.h"
#include "io/IconFile.h"

namespace dotora {

namespace {
// The 16-pixel picture: the same pencil and colour grid, drawn with thick
// lines for the small size rather than reduced from the 32-pixel one.
const std::array<const char*, 16> kRows16 = {
    "................",  //
    "...........kk...",  //
    "..........kyyk..",  //
    ".........kyyyyk.",  //
    "........kyyyyk..",  //
    ".......kyyyyk...",  //
    "......kyyyyk....",  //
    ".....kyyyyk.....",  //
    "....kwyyyk......",  //
    "...kwwwyk.......",  //
    "...kwwwk........",  //
    "..kkwwk.........",  //
    "..kkkk...rrbbgg.",  //
    ".........rrbbgg.",  //
    ".........ccmmyy.",  //
    ".........ccmmyy.",  //
};

// One picture of an .ico: a 32-bit bitmap header with doubled height, the
// colour rows bottom-up (blue, green, red, alpha), then the 1-bit mask rows
// bottom-up, each padded to 4 bytes (a set bit is transparent).
std::vector<std::uint8_t> IconImage(const std::vector<std::string>& art) {
  // The art has to be square: the row count serves as the width too, and characters are read
  // without a bounds check.
  const int size = static_cast<int>(art.size());
  // A mask row takes one bit a pixel, rounded up to whole 32-bit words: 16 pixels need 4 bytes and
  // 48 need 8.
  const int maskStride = (size + 31) / 32 * 4;
  std::vector<std::uint8_t> out;
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(size));
  // The height counts the colour rows and the mask rows together.
  PutLe32(out, static_cast<std::uint32_t>(size * 2));
  PutLe16(out, 1);
  PutLe16(out, 32);
  PutLe32(out, 0);  // uncompressed
  PutLe32(out, static_cast<std::uint32_t>(size * size * 4 + maskStride * size));
  // Four zero fields bring the header to the 40 bytes it declares.
  for (int i = 0; i < 4; ++i) PutLe32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const char c = art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const ColourWord colour = AppIconColour(c);
      const bool clear = c == '.';
      out.push_back(clear ? 0 : static_cast<std::uint8_t>(BlueOf(colour)));
      out.push_back(clear ? 0 : static_cast<std::uint8_t>(GreenOf(colour)));
      out.push_back(clear ? 0 : static_cast<std::uint8_t>(RedOf(colour)));
      out.push_back(clear ? 0 : 255);
    }
  for (int y = size - 1; y >= 0; --y) {
    // A zero bit is opaque, so only '.' pixels need marking. The leftmost pixel is the top bit of
    // its byte: x = 10 sets 0x20 in byte 1.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
    for (int x = 0; x < size; ++x)
      if (art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '.')
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}
}  // namespace

const std::array<const char*, 32>& AppIconRows() {
  // A pencil over a small grid, in the palette's colours.
  static const std::array<const char*, 32> rows = {
      "................................", "................................", "........................kk......",
      ".......................kyyk.....", "......................kyyyyk....", ".....................kyyyyk.....",
      "....................kyyyyk......", "...................kyyyyk.......", "..................kyyyyk........",
      ".................kyyyyk.........", "................kyyyyk..........", "...............kyyyyk...........",
      "..............kyyyyk............", ".............kyyyyk.............", "............kyyyyk..............",
      "...........kyyyyk...............", "..........kwyyyk................", ".........kwwwyk.................",
      "........kwwwwk..................", "........kwwwk...................", ".......kkwwk....................",
      ".......kkkk.....................", "......kkk.......................", "................................",
      "...rrrbbbggg....................", "...rrrbbbggg....................", "...rrrbbbggg....................",
      "...cccmmmyyy....................", "...cccmmmyyy....................", "...cccmmmyyy....................",
      "................................", "................................"};
  return rows;
}

// Colour words hold red in the lowest byte, then green, then blue, so 'y' (red and green) is
// 0x0000FFFF. A letter without a case gets the key colour here, yet IconImage clears only '.', so
// a new letter needs its own case.
ColourWord AppIconColour(char c) {
  switch (c) {
    case 'k':
      return 0x00000000;
    case 'y':
      return 0x0000FFFF;
    case 'w':
      return 0x00FFFFFF;
    case 'r':
      return 0x000000FF;
    case 'b':
      return 0x00FF0000;
    case 'g':
      return 0x0000FF00;
    case 'c':
      return 0x00FFFF00;
    case 'm':
      return 0x00FF00FF;
    default:
      return kDesktopColourWord;  // the transparent key colour
  }
}

PaletteIndex AppIconIndex(char c) {
  const ColourWord colour = AppIconColour(c);
  for (int i = 0; i < kPaletteSize; ++i)
    if (kPaletteColours[static_cast<std::size_t>(i)] == colour) return static_cast<PaletteIndex>(i);
  return kKeyIndex;
}

std::vector<std::uint8_t> ProgramIconFile() {
  IndexedPicture cells(kImageSize, kImageSize, kKeyIndex);
  const auto& rows = AppIconRows();
  // The art is 32 by 32 and indexed unchecked, so kImageSize must not exceed 32.
  for (int r = 0; r < kImageSize; ++r)
    for (int c = 0; c < kImageSize; ++c) cells.At(c, r) = AppIconIndex(rows[r][c]);
  // Only the key cells are transparent, whatever a desktop's colour.
  return IconFileBytes(cells, kDesktopColourWord);
}

std::vector<std::string> ProgramIconArt(int size) {
  std::vector<std::string> art;
  if (size <= 16) {
    for (int y = 0; y < size; ++y) {
      std::string row;
      for (int x = 0; x < size; ++x) row += kRows16[static_cast<std::size_t>(y * 16 / size)][x * 16 / size];
      art.push_back(row);
    }
    return art;
  }
  const auto& rows = AppIconRows();
  // Integer division picks the source pixel: at 48, output rows 0, 1, 2 read rows 0, 0, 1, and at
  // 256 each source pixel becomes an 8 by 8 block. A size of 32 copies the art as it is.
  for (int y = 0; y < size; ++y) {
    std::string row;
    for (int x = 0; x < size; ++x) row += rows[static_cast<std::size_t>(y * 32 / size)][x * 32 / size];
    art.push_back(row);
  }
  return art;
}

std::vector<std::uint8_t> ProgramIconSetFile() {
  std::vector<std::vector<std::uint8_t>> images;
  for (const int size : kProgramIconSizes) images.push_back(IconImage(ProgramIconArt(size)));
  std::vector<std::uint8_t> out;
  PutLe16(out, 0);
  PutLe16(out, 1);  // an icon
  PutLe16(out, static_cast<unsigned>(images.size()));
  // Image data starts after the 6-byte header and one 16-byte entry per image: 6 + 16 * 4 = 70.
  // The 16-pixel image takes 40 + 1024 + 64 = 1128 bytes, so the next one starts at 1198.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = kProgramIconSizes[i];
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));  // 0 stands for 256
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);
    PutLe16(out, 1);   // planes
    PutLe16(out, 32);  // bits per pixel
    PutLe32(out, static_cast<std::uint32_t>(images[i].size()));
    PutLe32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  // The images go in the order of their entries with nothing between them, or the offsets already
  // written would point elsewhere.
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace dotora
