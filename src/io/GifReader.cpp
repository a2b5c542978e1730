/*
 * Decodes the first image of a GIF held in memory onto a screen-sized picture that starts out
 * filled with the background colour. ReadGif walks the blocks, keeping the latest transparent
 * index, until it meets an image descriptor; it then builds the colours and a PixelPlacer over the
 * screen, and gives DecodeLzw the placer and the position of the data. DecodeLzw turns codes into
 * colour indexes, while the placer decides where each one lands and when the image is full.
 * DecodeLzw reports an error as a text pointer, null meaning success.
 */
#include "io/GifReader.h"

#include <array>
#include <string>
#include <vector>

#include "io/ByteOrder.h"
#include "io/GifCodes.h"
#include "io/PictureProbe.h"

namespace dotora {

namespace {
using Bytes = std::span<const std::uint8_t>;

LoadedPicture UnreadableGif(const char* why) { return {LoadedPicture::Status::Unreadable, {}, why}; }

// Where the image's pixels go on the screen, in the order its data gives
// them: row by row, or an interlaced image's four passes.
class PixelPlacer {
 public:
  // Builds rows_, the image row for each row of data, so that Place need not know about
  // interlacing. An interlaced image 10 rows high gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. The screen
  // and the colours are held by reference and must outlive the placer.
  PixelPlacer(Picture& screen, const std::array<ColourWord, 256>& colours, int left, int top, int width, int height,
              bool interlaced)
      : screen_(screen), colours_(colours), left_(left), top_(top), width_(width) {
    rows_.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
      for (int y = 0; y < height; ++y) rows_.push_back(y);
    } else {
      for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < height; y += step) rows_.push_back(y);
    }
    total_ = static_cast<std::int64_t>(width) * height;
  }
  std::int64_t Total() const { return total_; }
  bool Complete() const { return placed_ >= total_; }
  // Pixels off the right or bottom of the screen still advance placed_, so later ones keep their
  // places and the image can complete. Calls past the total do nothing, which lets the last string
  // overrun the image. width_ must not be zero; ReadGif refuses such images beforehand.
  void Place(std::uint8_t index) {
    if (placed_ >= total_) return;
    const int x = left_ + static_cast<int>(placed_ % width_);
    const int y = top_ + rows_[static_cast<std::size_t>(placed_ / width_)];
    ++placed_;
    if (x < screen_.width && y < screen_.height) screen_.At(x, y) = colours_[index];
  }

 private:
  Picture& screen_;
  const std::array<ColourWord, 256>& colours_;
  int left_, top_, width_;
  std::vector<int> rows_;
  std::int64_t total_ = 0, placed_ = 0;
};

// Decodes the LZW data (its code size byte at `at`) into `placer`; the
// reason in Japanese when it breaks the rules or ends too soon.
const char* DecodeLzw(Bytes b, std::size_t at, PixelPlacer& placer) {
  if (at >= b.size()) return "GIF の途中でファイルが終わっています。";
  const int minimum = b[at++];
  if (minimum < 2 || minimum > 8) return "GIF の画像データが壊れています。";
  const int clear = 1 << minimum, end = clear + 1;
  std::array<std::int16_t, 4096> prefix{};
  std::array<std::uint8_t, 4096> suffix{}, first{};
  for (int i = 0; i < clear; ++i) {
    suffix[static_cast<std::size_t>(i)] = first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    prefix[static_cast<std::size_t>(i)] = -1;
  }
  std::array<std::uint8_t, 4096> string{};
  int next = clear + 2, width = minimum + 1, previous = -1;
  // Clear codes place no pixels but count towards this limit too, so the loop's work stays tied to
  // the pixel count.
  const std::int64_t mostCodes = kMaxGifCodesPerPixel * placer.Total() + kGifCodesBesidePixels;
  std::int64_t codes = 0;
  gif::CodeReader reader(b, at);
  while (!placer.Complete()) {
    if (++codes > mostCodes) return "GIF の画像データが多すぎます。";
    const int code = reader.Next(width);
    if (code < 0 || code == end) return "GIF の画像データが途中で切れています。";
    if (code == clear) {
      next = clear + 2, width = minimum + 1, previous = -1;
      continue;
    }
    if (previous < 0) {
      // Only a single colour may follow a clear code.
      if (code > clear) return "GIF の画像データが壊れています。";
      // No table entry is added here, since there is no earlier string to extend.
      placer.Place(static_cast<std::uint8_t>(code));
      previous = code;
      continue;
    }
    int entry = code;
    std::uint8_t firstOfCode;
    // A code equal to next names the entry this very step is about to add. With a minimum of 2,
    // the codes 4, 1, 6 clear the table, place 1, then place 1 twice more: entry 6 is string 1
    // followed by its own first colour.
    if (code < next) {
      firstOfCode = first[static_cast<std::size_t>(code)];
    } else if (code == next && next < 4096) {
      entry = previous;  // the previous string and its own first colour
      firstOfCode = first[static_cast<std::size_t>(previous)];
    } else {
      return "GIF の画像データが壊れています。";
    }
    // The string of `entry`, read backwards along its prefixes.
    std::size_t length = 0;
    // A prefix is a lower index than its entry, and a single colour's is -1, so the walk ends and
    // cannot overflow string.
    for (int e = entry; e >= 0; e = prefix[static_cast<std::size_t>(e)])
      string[length++] = suffix[static_cast<std::size_t>(e)];
    while (length > 0) placer.Place(string[--length]);
    if (code == next) placer.Place(firstOfCode);
    // The new entry is the previous string plus firstOfCode. Once the table holds 4096 entries it
    // stays as it is until a clear code. The width grows as soon as next needs another bit: when
    // next becomes 8, the following code is read with 4 bits instead of 3.
    if (next < 4096) {
      prefix[static_cast<std::size_t>(next)] = static_cast<std::int16_t>(previous);
      suffix[static_cast<std::size_t>(next)] = firstOfCode;
      first[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(previous)];
      if (++next == (1 << width) && width < 12) ++width;
    }
    previous = code;
  }
  return nullptr;
}

// The colours of a colour table at `at` with `entries` entries, every
// other index (and the transparent one) the background.
std::array<ColourWord, 256> ColoursOf(Bytes b, std::size_t at, std::size_t entries, int transparent,
                                      ColourWord background) {
  std::array<ColourWord, 256> colours;
  // Filling all 256 first makes any byte a valid index, and a missing or cut-off table leaves
  // background colours.
  colours.fill(background);
  for (std::size_t i = 0; i < entries && at + 3 * i + 2 < b.size(); ++i)
    colours[i] = MakeColour(b[at + 3 * i], b[at + 3 * i + 1], b[at + 3 * i + 2]);
  if (transparent >= 0) colours[static_cast<std::size_t>(transparent)] = background;
  return colours;
}
}  // namespace

LoadedPicture ReadGif(std::span<const std::uint8_t> b, ColourWord background) {
  if (b.size() < 13) return UnreadableGif("GIF の途中でファイルが終わっています。");
  const int screenWidth = static_cast<int>(Le16(b, 6)), screenHeight = static_cast<int>(Le16(b, 8));
  if (screenWidth == 0 || screenHeight == 0) return UnreadableGif("画像の大きさが正しくありません。");
  if (static_cast<std::int64_t>(screenWidth) * screenHeight > kMaxDecodedPixels)
    return {LoadedPicture::Status::TooLarge, {}, {}};
  std::size_t at = 13, globalAt = 0, globalEntries = 0;
  if (b[10] & 0x80) {
    globalAt = at;
    globalEntries = std::size_t{2} << (b[10] & 7);
    at += 3 * globalEntries;
  }
  int transparent = -1;
  while (at < b.size()) {
    const std::uint8_t block = b[at++];
    if (block == 0x21) {  // an extension: its label, then sub-blocks
      if (at >= b.size()) break;
      const std::uint8_t label = b[at++];
      // The graphic control extension before the image names its
      // transparent colour.
      if (label == 0xF9 && at + 4 < b.size() && b[at] >= 4) transparent = (b[at + 1] & 1) ? b[at + 4] : -1;
      // Here at is still on the size byte of the first sub-block, where the skip has to start.
      if (!gif::SkipSubBlocks(b, at)) break;
      continue;
    }
    if (block != 0x2C) return UnreadableGif("GIF に画像がありません。");
    if (at + 9 > b.size()) break;
    const int left = static_cast<int>(Le16(b, at)), top = static_cast<int>(Le16(b, at + 2));
    const int width = static_cast<int>(Le16(b, at + 4)), height = static_cast<int>(Le16(b, at + 6));
    const std::uint8_t flags = b[at + 8];
    at += 9;
    if (width == 0 || height == 0) return UnreadableGif("画像の大きさが正しくありません。");
    std::size_t tableAt = globalAt, entries = globalEntries;
    if (flags & 0x80) {
      tableAt = at;
      entries = std::size_t{2} << (flags & 7);
      at += 3 * entries;
    }
    const std::array<ColourWord, 256> colours = ColoursOf(b, tableAt, entries, transparent, background);
    Picture screen(screenWidth, screenHeight, background);
    PixelPlacer placer(screen, colours, left, top, width, height, (flags & 0x40) != 0);
    if (const char* why = DecodeLzw(b, at, placer)) return UnreadableGif(why);
    return {LoadedPicture::Status::Ok, std::move(screen), {}};
  }
  return UnreadableGif("GIF の途中でファイルが終わっています。");
}

}  // namespace dotora
