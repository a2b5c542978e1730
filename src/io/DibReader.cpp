#include "io/DibReader.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "pixels/Scaling.h"
#include "io/ByteOrder.h"
#include "io/DibLayout.h"
#include "io/PictureProbe.h"

namespace dotora {

namespace {
using Bytes = std::span<const std::uint8_t>;
using Status = DibPicture::Status;

struct RowsRead {
  Status status = Status::Ok;
  const char* why = "";
};

RowsRead Damaged(const char* why) { return {Status::Damaged, why}; }

// One colour channel read through a mask, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;  // the channel's largest value

  // The mask 0x03E0 gives shift 5 and top 31. A zero mask leaves top at 0, so Of returns early
  // rather than divide by it.
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    top = mask >> shift;
  }
  int Of(std::uint32_t pixel) const {
    if (mask == 0) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    // Adding top / 2 rounds to nearest: with top 31, the value 16 gives (4080 + 15) / 31 = 132,
    // and 31 gives 255. The 64-bit value keeps wide masks from overflowing.
    return static_cast<int>((v * 255 + top / 2) / top);
  }
};

// Reads the rows a layout describes, one at a time, into `keep`, top row
// first for uncompressed rows and in the codes' order for run-length ones.
class RowReader {
 public:
  RowReader(Bytes b, const DibLayout& l, DibContainer container, ColourWord background)
      : b_(b),
        l_(l),
        icon_(container == DibContainer::Icon),
        background_(background),
        width_(static_cast<int>(l.width)),
        height_(static_cast<int>(l.height)),
        red_(l.masks[0]),
        green_(l.masks[1]),
        blue_(l.masks[2]),
        alpha_(l.masks[3]),
        row_(static_cast<std::size_t>(width_), background) {}

  RowsRead ReadInto(DecodedRows& keep) {
    if (dib::IsRunLength(l_.compression)) return ReadRunLength(keep);
    return ReadUncompressed(keep);
  }

 private:
  std::size_t FileRowAt(std::int64_t rowsAt, std::int64_t rowBytes, int y) const {
    return static_cast<std::size_t>(rowsAt + rowBytes * (l_.topDown ? y : height_ - 1 - y));
  }

  std::uint32_t PixelAt(std::size_t row, int x) const {
    if (l_.bits <= 8) {
      const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(l_.bits);
      return (b_[row + bit / 8] >> (8 - l_.bits - static_cast<int>(bit % 8))) & ((1u << l_.bits) - 1);
    }
    const std::size_t at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(l_.bits / 8);
    if (l_.bits == 16) return Le16(b_, at);
    if (l_.bits == 24) return b_[at] | (b_[at + 1] << 8) | (b_[at + 2] << 16);
    return Le32(b_, at);
  }

  // An alpha channel that is zero everywhere is a program leaving the byte
  // unused, not a transparent picture: only a channel with some other
  // value is one (an icon then keeps it rather than its mask).
  bool AlphaUsed() const {
    if (alpha_.mask == 0) return false;
    for (int y = 0; y < height_; ++y) {
      const std::size_t row = FileRowAt(l_.rowsAt, RowBytesOf(l_), y);
      for (int x = 0; x < width_; ++x)
        if ((PixelAt(row, x) & alpha_.mask) != 0) return true;
    }
    return false;
  }

  // The rows are there (UncompressedRowsThere, checked before the picture
  // was made).
  RowsRead ReadUncompressed(DecodedRows& keep) {
    const std::int64_t rowBytes = RowBytesOf(l_), maskRowBytes = icon_ ? MaskRowBytesOf(l_) : 0;
    const bool alpha = AlphaUsed();
    const std::int64_t maskAt = l_.rowsAt + rowBytes * l_.height;
    for (int y = 0; y < height_; ++y) {
      const std::size_t row = FileRowAt(l_.rowsAt, rowBytes, y);
      const std::size_t mask = icon_ ? FileRowAt(maskAt, maskRowBytes, y) : 0;
      for (int x = 0; x < width_; ++x) {
        const std::uint32_t pixel = PixelAt(row, x);
        ColourWord& out = row_[static_cast<std::size_t>(x)];
        if (l_.bits <= 8) {
          out = l_.palette[pixel];
        } else if (alpha) {
          out = LayOver(red_.Of(pixel), green_.Of(pixel), blue_.Of(pixel), alpha_.Of(pixel), background_);
        } else {
          out = MakeColour(red_.Of(pixel), green_.Of(pixel), blue_.Of(pixel));
        }
        if (icon_ && !alpha && ((b_[mask + static_cast<std::size_t>(x) / 8] >> (7 - x % 8)) & 1) != 0)
          out = background_;
      }
      keep.AddRow(y, row_.data());
    }
    return {};
  }

  // Run-length codes, bottom row first: a run of one index (or, in RLE4,
  // of two alternating ones), a row's end, the bitmap's end, a jump right
  // and down, or indices given one by one. Pixels the codes leave unset
  // are the background. Each pixel is written at most once a row and a
  // code past the row's end writes nothing, so the work is bounded by the
  // pixels and the bytes.
  RowsRead ReadRunLength(DecodedRows& keep) {
    const bool four = l_.compression == dib::kRle4;
    std::size_t at = static_cast<std::size_t>(std::min<std::int64_t>(l_.rowsAt, static_cast<std::int64_t>(b_.size())));
    const std::size_t end = b_.size();
    int fileRow = 0;  // from the bottom
    std::int64_t x = 0;
    auto finishRow = [&] {
      keep.AddRow(height_ - 1 - fileRow, row_.data());
      std::fill(row_.begin(), row_.end(), background_);
      ++fileRow;
    };
    auto put = [&](std::uint32_t index) {
      if (x < width_) row_[static_cast<std::size_t>(x)] = l_.palette[index];
      ++x;
    };
    bool ended = false;
    while (fileRow < height_ && !ended) {
      if (at + 2 > end) return Damaged("画像データが途中で切れています。");
      const std::uint8_t count = b_[at], code = b_[at + 1];
      at += 2;
      if (count != 0) {
        const std::int64_t shown = std::clamp<std::int64_t>(width_ - x, 0, count);
        for (std::int64_t i = 0; i < shown; ++i) {
          const std::uint32_t index = !four ? code : (i % 2 == 0 ? code >> 4 : code & 0x0F);
          row_[static_cast<std::size_t>(x + i)] = l_.palette[index];
        }
        x += count;
      } else if (code == 0) {
        finishRow();
        x = 0;
      } else if (code == 1) {
        ended = true;
      } else if (code == 2) {
        if (at + 2 > end) return Damaged("画像データが途中で切れています。");
        x += b_[at];
        for (int down = b_[at + 1]; down > 0 && fileRow < height_; --down) finishRow();
        at += 2;
      } else {
        const std::size_t bytes = four ? (code + 1u) / 2 : code;
        if (at + bytes > end) return Damaged("画像データが途中で切れています。");
        for (int i = 0; i < code; ++i) {
          const std::uint8_t byte = b_[at + static_cast<std::size_t>(four ? i / 2 : i)];
          put(!four ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F));
        }
        at += (bytes + 1) & ~std::size_t{1};  // padded to whole 16-bit words
      }
    }
    // Rows the codes never reached are the background.
    while (fileRow < height_) finishRow();
    return {};
  }

  Bytes b_;
  const DibLayout& l_;
  bool icon_;
  ColourWord background_;
  int width_, height_;
  Channel red_, green_, blue_, alpha_;
  std::vector<ColourWord> row_;
};

bool Supported(std::uint32_t compression) { return dib::IsUncompressed(compression) || dib::IsRunLength(compression); }

// The picture of the bitmap whose header starts `dib`, kept as `side` asks.
RowsRead ReadPicture(Bytes dib, DibContainer container, std::int64_t fileRowsAt, std::int64_t maxPixels,
                     ColourWord background, int side, Picture& picture) {
  DibLayout l;
  const DibLayoutRead layout = ReadDibLayout(dib, container, fileRowsAt, l);
  if (layout.status == DibLayoutRead::Status::Unknown)
    return {Status::Unsupported, "この形式のビットマップは読み込めません。"};
  if (layout.status != DibLayoutRead::Status::Ok) return Damaged(layout.why);
  if (!Supported(l.compression)) return {Status::Unsupported, "この圧縮形式のビットマップは読み込めません。"};
  if (l.width > maxPixels / l.height) return {Status::TooLarge, ""};
  // Uncompressed rows have a known length: data too short for them is
  // refused before the picture is made.
  if (!dib::IsRunLength(l.compression) && !UncompressedRowsThere(dib, l, container))
    return Damaged("ビットマップのデータが足りません。");
  DecodedRows keep(static_cast<int>(l.width), static_cast<int>(l.height), side, background);
  const RowsRead read = RowReader(dib, l, container, background).ReadInto(keep);
  if (read.status == Status::Ok) picture = keep.Result();
  return read;
}

LoadedPicture Loaded(const RowsRead& read, Picture picture) {
  switch (read.status) {
    case Status::Ok:
      return {LoadedPicture::Status::Ok, std::move(picture), {}};
    case Status::TooLarge:
      return {LoadedPicture::Status::TooLarge, {}, {}};
    default:
      return {LoadedPicture::Status::Unreadable, {}, read.why};
  }
}
}  // namespace

DibPicture ReadDib(Bytes dib, std::int64_t maxPixels) {
  DibPicture result;
  const RowsRead read = ReadPicture(dib, DibContainer::Packed, 0, maxPixels, kWhite, 0, result.picture);
  result.status = read.status;
  result.why = read.why;
  return result;
}

LoadedPicture ReadBitmapFile(Bytes file, ColourWord background, int averageTo) {
  constexpr std::size_t kFileHeader = 14;
  if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M')
    return Loaded(Damaged("ビットマップのヘッダーが壊れています。"), {});
  const std::int64_t rowsAt = static_cast<std::int64_t>(Le32(file, 10)) - static_cast<std::int64_t>(kFileHeader);
  Picture picture;
  const RowsRead read = ReadPicture(file.subspan(kFileHeader), DibContainer::File, rowsAt, kMaxDecodedPixels,
                                    background, averageTo, picture);
  return Loaded(read, std::move(picture));
}

LoadedPicture ReadIconBitmap(Bytes ico, ColourWord background, int averageTo) {
  if (ico.size() < 22 || Le16(ico, 4) == 0) return Loaded(Damaged("アイコンの目録が壊れています。"), {});
  const std::uint64_t size = Le32(ico, 14), offset = Le32(ico, 18);
  if (offset >= ico.size()) return Loaded(Damaged("アイコンの画像が途中で切れています。"), {});
  const std::uint64_t own = std::min<std::uint64_t>(size, ico.size() - offset);
  Picture picture;
  const RowsRead read = ReadPicture(ico.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(own)),
                                    DibContainer::Icon, 0, kMaxDecodedPixels, background, averageTo, picture);
  return Loaded(read, std::move(picture));
}

}  // namespace dotora
