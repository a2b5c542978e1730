// The GIF reader on files made by a small encoder of the test's own: the
// first image's colours at their places (row by row and interlaced), its
// transparent colour and the screen it does not cover laid over the
// background, later frames never read, and damaged or endless data refused.
#include "io/GifReader.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "io/PictureProbe.h"
#include "support/PictureBytes.h"

namespace dotora::test {
namespace {

constexpr ColourWord kBackground = 0x00123456;

void Put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// LZW codes of `indices` as GIF writes them (a clear code first, the
// table grown to 4,096 entries and then cleared), packed into sub-blocks.
Bytes LzwData(const std::vector<std::uint8_t>& indices, int minimum) {
  const int clear = 1 << minimum, end = clear + 1;
  Bytes packed;
  std::uint32_t bits = 0;
  int held = 0, width = minimum + 1;
  const auto put = [&](int code) {
    bits |= static_cast<std::uint32_t>(code) << held;
    held += width;
    for (; held >= 8; held -= 8, bits >>= 8) packed.push_back(static_cast<std::uint8_t>(bits));
  };
  std::map<std::pair<int, int>, int> table;
  int next = clear + 2;
  put(clear);
  int current = -1;
  for (const std::uint8_t index : indices) {
    if (current < 0) {
      current = index;
      continue;
    }
    if (const auto found = table.find({current, index}); found != table.end()) {
      current = found->second;
      continue;
    }
    put(current);
    if (next < 4096) {
      table[{current, index}] = next;
      // The decoder adds each entry one code later and widens its codes
      // once its table reaches the width's end.
      if (next++ == (1 << width) && width < 12) ++width;
    } else {
      put(clear);
      table.clear();
      next = clear + 2;
      width = minimum + 1;
    }
    current = index;
  }
  if (current >= 0) put(current);
  // The decoder adds an entry for the last code too, and may widen its
  // codes before it reads the end.
  if (current >= 0 && next == (1 << width) && width < 12) ++width;
  put(end);
  if (held > 0) packed.push_back(static_cast<std::uint8_t>(bits));
  Bytes data = {static_cast<std::uint8_t>(minimum)};
  const Bytes blocks = GifSubBlocks(packed);
  data.insert(data.end(), blocks.begin(), blocks.end());
  data.push_back(0);
  return data;
}

// The 16 colours of the tests' table: index i is (i * 16, 255 - i * 16, i).
ColourWord TableColour(int i) { return MakeColour(i * 16, 255 - i * 16, i); }

struct Frame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> indices;  // in row order
  bool interlaced = false;
  int transparent = -1;
};

// A GIF of a 16-colour global table and the given frames.
Bytes Gif(int screenWidth, int screenHeight, const std::vector<Frame>& frames) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(b, screenWidth), Put16(b, screenHeight);
  b.insert(b.end(), {0x80 | 3, 0, 0});  // a global table of 16 entries
  for (int i = 0; i < 16; ++i) {
    const ColourWord c = TableColour(i);
    b.insert(b.end(), {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                       static_cast<std::uint8_t>(BlueOf(c))});
  }
  for (const Frame& f : frames) {
    if (f.transparent >= 0) b.insert(b.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(f.transparent), 0});
    b.push_back(0x2C);
    Put16(b, f.left), Put16(b, f.top), Put16(b, f.width), Put16(b, f.height);
    b.push_back(f.interlaced ? 0x40 : 0);
    std::vector<std::uint8_t> stored = f.indices;
    if (f.interlaced) {  // the rows in the order of the four passes
      stored.clear();
      for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < f.height; y += step)
          stored.insert(stored.end(), f.indices.begin() + y * f.width, f.indices.begin() + (y + 1) * f.width);
    }
    const Bytes data = LzwData(stored, 4);
    b.insert(b.end(), data.begin(), data.end());
  }
  b.push_back(0x3B);
  return b;
}

Frame Noise(int width, int height, unsigned seed, int colours = 16) {
  Frame f;
  f.width = width, f.height = height;
  std::mt19937 random(seed);
  for (int i = 0; i < width * height; ++i) f.indices.push_back(static_cast<std::uint8_t>(random() % colours));
  return f;
}

TEST(GifReader, TheFirstImageAtItsPlace) {
  struct Case {
    const char* name;
    int screenWidth, screenHeight;
    Frame frame;
  };
  Frame interlaced = Noise(29, 19, 2);
  interlaced.interlaced = true;
  Frame placed = Noise(7, 5, 3);
  placed.left = 4, placed.top = 9;
  Frame transparent = Noise(10, 10, 4);
  transparent.transparent = 6;
  Frame overhanging = Noise(12, 12, 5);
  overhanging.left = overhanging.top = 6;
  // Two colours at random fill the table and clear it; one colour makes
  // strings as long as the table allows.
  Frame twoColours = Noise(300, 200, 6, 2);
  Frame oneColour = Noise(400, 300, 7, 1);
  const Case cases[] = {
      {"rows", 37, 23, Noise(37, 23, 1)},
      {"interlaced", 29, 19, interlaced},
      {"placed inside a larger screen", 20, 20, placed},
      {"with a transparent colour", 10, 10, transparent},
      {"hanging over the screen's edge", 14, 14, overhanging},
      {"a full table, cleared", 300, 200, twoColours},
      {"long strings of one colour", 400, 300, oneColour},
  };
  for (const Case& c : cases) {
    const LoadedPicture loaded = ReadGif(Gif(c.screenWidth, c.screenHeight, {c.frame}), kBackground);
    ASSERT_EQ(loaded.status, LoadedPicture::Status::Ok) << c.name << ": " << loaded.error;
    ASSERT_EQ(loaded.picture.width, c.screenWidth) << c.name;
    ASSERT_EQ(loaded.picture.height, c.screenHeight) << c.name;
    for (int y = 0; y < c.screenHeight; ++y) {
      for (int x = 0; x < c.screenWidth; ++x) {
        const int fx = x - c.frame.left, fy = y - c.frame.top;
        ColourWord expected = kBackground;
        if (fx >= 0 && fy >= 0 && fx < c.frame.width && fy < c.frame.height) {
          const int index = c.frame.indices[static_cast<std::size_t>(fy * c.frame.width + fx)];
          if (index != c.frame.transparent) expected = TableColour(index);
        }
        ASSERT_EQ(loaded.picture.At(x, y), expected) << c.name << " at " << x << "," << y;
      }
    }
    // The probe judges the same data whole.
    EXPECT_EQ(ProbePicture(Gif(c.screenWidth, c.screenHeight, {c.frame}), 0).verdict, ProbeVerdict::Ok) << c.name;
  }
}

TEST(GifReader, LaterFramesAreNeverRead) {
  Frame second = Noise(8, 8, 9);
  Bytes gif = Gif(8, 8, {Noise(8, 8, 8), second});
  const LoadedPicture whole = ReadGif(gif, kBackground);
  // The second frame's data damaged, or the file cut inside it: the first
  // frame still reads the same.
  gif.resize(gif.size() - 10);
  const LoadedPicture cut = ReadGif(gif, kBackground);
  ASSERT_EQ(whole.status, LoadedPicture::Status::Ok);
  ASSERT_EQ(cut.status, LoadedPicture::Status::Ok);
  EXPECT_EQ(whole.picture.pixels, cut.picture.pixels);
  EXPECT_EQ(whole.picture.At(0, 0), TableColour(Noise(8, 8, 8).indices[0]));
}

// Endless clear codes (a 1 x 1 picture with megabytes of them) and data
// that ends before every pixel are refused, by the reader and the probe
// alike, after walking no more codes than the image's pixels allow.
TEST(GifReader, DamagedAndEndlessDataIsRefused) {
  const auto oneByOneWithClearCodes = [](std::size_t clearCodeBytes) {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2};
    // Code size 2: codes of 3 bits; 0b100 (clear) repeated: the bytes
    // 0x24 0x49 0x92 hold eight clear codes.
    Bytes data;
    for (std::size_t i = 0; i < clearCodeBytes; i += 3) data.insert(data.end(), {0x24, 0x49, 0x92});
    const Bytes blocks = GifSubBlocks(data);
    b.insert(b.end(), blocks.begin(), blocks.end());
    b.insert(b.end(), {1, 0x00, 0, 0x3B});  // one pixel of colour 0 would follow, then the end
    return b;
  };
  const Bytes endless = oneByOneWithClearCodes(3'000'000);
  const LoadedPicture loaded = ReadGif(endless, kBackground);
  EXPECT_EQ(loaded.status, LoadedPicture::Status::Unreadable);
  EXPECT_NE(loaded.error.find("多すぎ"), std::string::npos) << loaded.error;
  EXPECT_EQ(ProbePicture(endless, endless.size()).verdict, ProbeVerdict::Damaged);
  // A few clear codes are what some encoders write: the picture opens.
  EXPECT_EQ(ReadGif(oneByOneWithClearCodes(300), kBackground).status, LoadedPicture::Status::Ok);

  const Bytes short3 = GifBytes(20, 10, false, 3);
  const LoadedPicture cut = ReadGif(short3, kBackground);
  EXPECT_EQ(cut.status, LoadedPicture::Status::Unreadable);
  EXPECT_NE(cut.error.find("途中で切れて"), std::string::npos) << cut.error;

  // Every prefix of a good file is read without reading past its end.
  const Bytes good = Gif(9, 7, {Noise(9, 7, 12)});
  for (std::size_t n = 0; n < good.size(); ++n)
    ReadGif(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)), kBackground);
}

}  // namespace
}  // namespace dotora::test
