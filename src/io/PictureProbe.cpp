#include "io/PictureProbe.h"

#include "io/ByteOrder.h"
#include "io/DibLayout.h"
#include "io/GifCodes.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace dotora {

namespace {
using Bytes = std::span<const std::uint8_t>;

bool StartsWith(Bytes b, std::initializer_list<std::uint8_t> prefix) {
  return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
}

ProbeResult Verdict(PictureType type, ProbeVerdict verdict, std::int64_t w, std::int64_t h, std::string detail = {}) {
  return {type, verdict, w, h, std::move(detail)};
}

ProbeResult Damaged(PictureType type, const char* why) { return Verdict(type, ProbeVerdict::Damaged, 0, 0, why); }

// Sizes above the bound are refused; zero or negative sizes are damage.
ProbeResult Sized(PictureType type, std::int64_t w, std::int64_t h, std::int64_t bound) {
  if (w <= 0 || h <= 0) return Damaged(type, "画像の大きさが正しくありません。");
  if (w > bound || h > bound || w * h > bound) {
    return Verdict(type, ProbeVerdict::TooLarge, w, h,
                   std::to_string(w) + " × " + std::to_string(h) + " ピクセルの画像です。");
  }
  return Verdict(type, ProbeVerdict::Ok, w, h);
}

// Whether the chunks before the image data, as far as `b` holds them,
// give the picture a transparent colour (a tRNS chunk); when they run past
// `b`, it is taken that they might.
bool PngMayHaveTransparentColour(Bytes b) {
  std::size_t at = 8;
  while (at + 8 <= b.size()) {
    const std::uint32_t length = Be32(b, at), type = Be32(b, at + 4);
    if (type == 0x49444154u || type == 0x49454E44u) return false;  // IDAT, IEND
    if (type == 0x74524E53u) return true;                          // tRNS
    at += 12 + static_cast<std::uint64_t>(length);
  }
  return true;
}

// The bytes of rows a decoder delivers for the whole picture: every
// pixel as red, green and blue (and alpha where there is transparency),
// 8 or 16 bits each, whatever the file stores.
std::int64_t PngDecodedBytes(Bytes b, std::int64_t w, std::int64_t h) {
  const std::uint8_t depth = b.size() > 24 ? b[24] : 8, colourType = b.size() > 25 ? b[25] : 6;
  const bool alpha = (colourType & 4) != 0 || PngMayHaveTransparentColour(b);
  return w * h * (alpha ? 4 : 3) * (depth == 16 ? 2 : 1);
}

// Whether every chunk that starts in `b` ends within the `available` bytes
// of the picture: a chunk claiming more than the file holds is a file cut
// short, whatever size it claims.
bool PngChunksEndInside(Bytes b, std::uint64_t available) {
  std::uint64_t at = 8;
  while (at + 8 <= b.size()) {
    const std::uint32_t length = Be32(b, static_cast<std::size_t>(at));
    if (at + 12 + length > available) return false;
    if (Be32(b, static_cast<std::size_t>(at) + 4) == 0x49454E44u) return true;  // IEND
    at += 12 + static_cast<std::uint64_t>(length);
  }
  return true;
}

// `b` is the picture's head (or all of it); `available` its whole size.
ProbeResult ProbePng(Bytes b, std::uint64_t available) {
  if (b.size() < 24 || Be32(b, 12) != 0x49484452u) return Damaged(PictureType::Png, "PNG のヘッダーが壊れています。");
  const ProbeResult sized = Sized(PictureType::Png, Be32(b, 16), Be32(b, 20), kMaxStreamedPixels);
  if (sized.verdict != ProbeVerdict::Ok) return sized;
  if (!PngChunksEndInside(b, available)) return Damaged(PictureType::Png, "PNG の途中でファイルが終わっています。");
  // The pixel bound alone would let a 16-bit picture with transparency
  // make a decoder deliver 800 MB of rows, many seconds of work.
  const std::int64_t bytes = PngDecodedBytes(b, sized.width, sized.height);
  if (bytes > kMaxDecodedPngBytes) {
    return Verdict(PictureType::Png, ProbeVerdict::TooLarge, sized.width, sized.height,
                   std::to_string(sized.width) + " × " + std::to_string(sized.height) + " ピクセルの、読み込むと " +
                       std::to_string(bytes / 1'000'000) + " MB になる PNG です（" +
                       std::to_string(kMaxDecodedPngBytes / 1'000'000) + " MB まで）。");
  }
  return sized;
}

bool IsStartOfFrame(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

bool IsProgressiveFrame(std::uint8_t m) { return m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE; }

// The sampling factors of a frame's components.
struct JpegComponent {
  int across = 1, down = 1;
};

// The memory a decoder keeps for every coefficient of the picture while it
// decodes a progressive or many-scan JPEG: one 128-byte block for each 8 x 8
// samples of each component, rounded up to whole units of its sampling.
std::int64_t CoefficientBytes(std::int64_t w, std::int64_t h, const std::vector<JpegComponent>& components) {
  int mostAcross = 1, mostDown = 1;
  for (const JpegComponent& c : components)
    mostAcross = std::max(mostAcross, c.across), mostDown = std::max(mostDown, c.down);
  const auto up = [](std::int64_t n, std::int64_t d) { return (n + d - 1) / d; };
  std::int64_t bytes = 0;
  for (const JpegComponent& c : components) {
    const std::int64_t blocksAcross = up(up(up(w * c.across, mostAcross), 8), c.across) * c.across;
    const std::int64_t blocksDown = up(up(up(h * c.down, mostDown), 8), c.down) * c.down;
    bytes += blocksAcross * blocksDown * 128;
  }
  return bytes;
}

// Walks the markers: the frame's size and components, the number of scans,
// and the end.
ProbeResult ProbeJpeg(Bytes b) {
  std::int64_t w = 0, h = 0;
  std::vector<JpegComponent> components;
  bool progressive = false;
  int scans = 0;
  std::size_t at = 2;
  while (true) {
    // Fill bytes may stand before a marker.
    while (at < b.size() && b[at] == 0xFF && at + 1 < b.size() && b[at + 1] == 0xFF) ++at;
    if (at + 2 > b.size()) return Damaged(PictureType::Jpeg, "JPEG の途中でファイルが終わっています。");
    if (b[at] != 0xFF) return Damaged(PictureType::Jpeg, "JPEG の構造が壊れています。");
    const std::uint8_t marker = b[at + 1];
    at += 2;
    if (marker == 0xD9) break;                                           // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (at + 2 > b.size()) return Damaged(PictureType::Jpeg, "JPEG の途中でファイルが終わっています。");
    const std::size_t length = Be16(b, at);
    if (length < 2 || at + length > b.size())
      return Damaged(PictureType::Jpeg, "JPEG の途中でファイルが終わっています。");
    if (IsStartOfFrame(marker)) {
      // A JPEG picture has one frame. A second header would let a decoder
      // size its memory by the first while this judgement took the last.
      if (!components.empty()) return Damaged(PictureType::Jpeg, "JPEG にフレームヘッダーが二つあります。");
      const std::size_t count = length >= 8 ? b[at + 7] : 0;
      if (count == 0 || count > 4 || length < 8 + 3 * count)
        return Damaged(PictureType::Jpeg, "JPEG のヘッダーが壊れています。");
      h = Be16(b, at + 3);
      w = Be16(b, at + 5);
      progressive = IsProgressiveFrame(marker);
      for (std::size_t c = 0; c < count; ++c) {
        const std::uint8_t factors = b[at + 9 + 3 * c];
        const JpegComponent component{factors >> 4, factors & 0x0F};
        if (component.across < 1 || component.across > 4 || component.down < 1 || component.down > 4)
          return Damaged(PictureType::Jpeg, "JPEG のヘッダーが壊れています。");
        components.push_back(component);
      }
    }
    at += length;
    if (marker == 0xDA) {
      if (++scans > kMaxJpegScans) {
        return Verdict(PictureType::Jpeg, ProbeVerdict::Damaged, 0, 0,
                       "JPEG のスキャンが " + std::to_string(kMaxJpegScans) + " を超えています。");
      }
      // The entropy-coded data runs to the next marker that is not a
      // stuffed zero or a restart marker.
      while (at + 1 < b.size() && !(b[at] == 0xFF && b[at + 1] != 0x00 && !(b[at + 1] >= 0xD0 && b[at + 1] <= 0xD7))) {
        ++at;
      }
    }
  }
  if (w == 0 && h == 0) return Damaged(PictureType::Jpeg, "JPEG に画像がありません。");
  if (scans == 0) return Damaged(PictureType::Jpeg, "JPEG に画像データがありません。");
  const ProbeResult sized = Sized(PictureType::Jpeg, w, h, kMaxStreamedPixels);
  if (sized.verdict != ProbeVerdict::Ok || (!progressive && scans == 1)) return sized;
  // Only a one-scan sequential JPEG is decoded a row band at a time.
  const std::int64_t bytes = CoefficientBytes(w, h, components);
  if (bytes > kMaxJpegCoefficientBytes) {
    return Verdict(PictureType::Jpeg, ProbeVerdict::TooLarge, w, h,
                   std::to_string(w) + " × " + std::to_string(h) + " ピクセルの、読み込みに " +
                       std::to_string(bytes / 1'000'000) + " MB のメモリが要る JPEG です。");
  }
  return sized;
}

// How many pixels the LZW data of a GIF image gives (its code size byte at
// `at`), counted without keeping any: at most `enough`, or -1 where the
// codes break the rules or are more than `enough` pixels can take. Each
// table entry's length is its parent's plus one.
std::int64_t LzwPixelCount(Bytes b, std::size_t at, std::int64_t enough) {
  if (at >= b.size()) return 0;
  const int minimum = b[at++];
  if (minimum < 2 || minimum > 8) return -1;
  const int clear = 1 << minimum, end = clear + 1;
  std::array<std::int32_t, 4096> lengths{};
  for (int i = 0; i < clear; ++i) lengths[static_cast<std::size_t>(i)] = 1;
  int next = clear + 2, width = minimum + 1, previous = -1;
  gif::CodeReader reader(b, at);
  std::int64_t count = 0, codes = 0;
  const std::int64_t mostCodes = kMaxGifCodesPerPixel * enough + kGifCodesBesidePixels;
  while (count < enough) {
    if (++codes > mostCodes) return -1;
    const int code = reader.Next(width);
    if (code < 0) break;  // the sub-blocks ran out
    if (code == clear) {
      next = clear + 2, width = minimum + 1, previous = -1;
      continue;
    }
    if (code == end) break;
    std::int64_t length;
    if (previous < 0) {
      if (code > clear) return -1;  // only a single colour may follow a clear code
      length = 1;
    } else if (code < next) {
      length = lengths[static_cast<std::size_t>(code)];
    } else if (code == next && next < 4096) {
      length = lengths[static_cast<std::size_t>(previous)] + 1;
    } else {
      return -1;
    }
    if (previous >= 0 && next < 4096) {
      lengths[static_cast<std::size_t>(next)] = lengths[static_cast<std::size_t>(previous)] + 1;
      if (++next == (1 << width) && width < 12) ++width;
    }
    count += length;
    previous = code;
  }
  return std::min(count, enough);
}

ProbeResult ProbeGif(Bytes b) {
  constexpr auto kType = PictureType::Gif;
  if (b.size() < 13) return Damaged(kType, "GIF の途中でファイルが終わっています。");
  const std::int64_t w = Le16(b, 6), h = Le16(b, 8);
  std::size_t at = 13;
  if (b[10] & 0x80) at += 3u << ((b[10] & 7) + 1);
  bool hasImage = false;
  while (true) {
    if (at >= b.size()) return Damaged(kType, "GIF の途中でファイルが終わっています。");
    const std::uint8_t block = b[at++];
    if (block == 0x3B) break;  // the trailer
    if (block == 0x21) {
      if (++at > b.size() || !gif::SkipSubBlocks(b, at))
        return Damaged(kType, "GIF の途中でファイルが終わっています。");
    } else if (block == 0x2C) {
      if (at + 9 > b.size()) return Damaged(kType, "GIF の途中でファイルが終わっています。");
      const std::int64_t fw = Le16(b, at + 4), fh = Le16(b, at + 6);
      const ProbeResult frame = Sized(kType, fw, fh, kMaxDecodedPixels);
      if (frame.verdict != ProbeVerdict::Ok) return frame;
      const std::uint8_t flags = b[at + 8];
      at += 9;
      if (flags & 0x80) at += 3u << ((flags & 7) + 1);
      // The first image is the one imported: its data must give every pixel.
      if (!hasImage) {
        const std::int64_t pixels = LzwPixelCount(b, at, fw * fh);
        if (pixels < 0) return Damaged(kType, "GIF の画像データが壊れています。");
        if (pixels < fw * fh) return Damaged(kType, "GIF の画像データが途中で切れています。");
      }
      ++at;  // the LZW code size
      if (at > b.size() || !gif::SkipSubBlocks(b, at)) return Damaged(kType, "GIF の途中でファイルが終わっています。");
      hasImage = true;
    } else {
      return Damaged(kType, "GIF の構造が壊れています。");
    }
  }
  if (!hasImage) return Damaged(kType, "GIF に画像がありません。");
  return Sized(kType, w, h, kMaxDecodedPixels);
}

// A device-independent bitmap's header at `at`: its size, and for pictures
// stored uncompressed, whether all its rows are there.
// Whether run-length coded rows (RLE8, or RLE4 with two pixels a byte) are
// all there: the codes must reach their end-of-bitmap mark, or every row,
// before the data ends. A cut file would otherwise be shown with its
// missing part filled with one colour.
bool RunLengthRowsComplete(Bytes b, std::uint64_t at, std::uint64_t end, bool fourBits, std::int64_t rows) {
  end = std::min<std::uint64_t>(end, b.size());
  std::int64_t row = 0;
  while (at + 2 <= end) {
    const std::uint8_t count = b[at], code = b[at + 1];
    at += 2;
    if (count != 0) continue;  // a run of one colour (or two, alternating)
    if (code == 0) {           // end of a row
      ++row;
    } else if (code == 1) {  // end of the bitmap
      return true;
    } else if (code == 2) {  // a jump right and down
      if (at + 2 > end) return false;
      row += b[at + 1];
      at += 2;
    } else {  // `code` pixels given one by one, padded to whole 16-bit words
      const std::uint64_t bytes = fourBits ? (code + 1u) / 2 : code;
      at += (bytes + 1) & ~std::uint64_t{1};
    }
  }
  return row >= rows && at <= end;
}

// A device-independent bitmap whose header starts at `at` and whose bytes
// end at `end`, read by the reader's own rules (DibLayout): its size, and
// whether all its rows are there. For a file, `fileRowsAt` is where its
// file header puts the rows.
ProbeResult ProbeDib(Bytes b, std::size_t at, std::uint64_t end, std::int64_t fileRowsAt, PictureType type,
                     bool inIcon) {
  end = std::min<std::uint64_t>(end, b.size());
  if (at + 16 > end) return Damaged(type, "ビットマップのヘッダーが壊れています。");
  const Bytes dib = b.subspan(at, static_cast<std::size_t>(end - at));
  DibLayout l;
  const DibLayoutRead read = ReadDibLayout(dib, inIcon ? DibContainer::Icon : DibContainer::File, fileRowsAt, l);
  if (read.status == DibLayoutRead::Status::Unknown) {
    // A header of a form the reader does not know: its size, if it says
    // one, and the reader's own refusal when it is opened.
    if (Le32(dib, 0) < 40) return Damaged(type, "ビットマップのヘッダーが壊れています。");
    const std::int64_t h = static_cast<std::int32_t>(Le32(dib, 8));
    return Sized(type, static_cast<std::int32_t>(Le32(dib, 4)), (inIcon ? 1 : 2) * std::abs(h) / 2, kMaxDecodedPixels);
  }
  // The size from the header comes first: a huge picture is too large
  // whether or not the rest is all there.
  if (l.width > 0 && l.height > 0) {
    const ProbeResult sized = Sized(type, l.width, l.height, kMaxDecodedPixels);
    if (sized.verdict == ProbeVerdict::TooLarge) return sized;
  }
  if (read.status != DibLayoutRead::Status::Ok) return Damaged(type, read.why);
  const ProbeResult sized = Sized(type, l.width, l.height, kMaxDecodedPixels);
  if (sized.verdict != ProbeVerdict::Ok) return sized;
  if (dib::IsUncompressed(l.compression)) {
    // Uncompressed rows have a known length; the data must hold them all.
    if (!UncompressedRowsThere(dib, l, inIcon ? DibContainer::Icon : DibContainer::File))
      return Damaged(type, "画像データが途中で切れています。");
  } else if (static_cast<std::uint64_t>(l.rowsAt) >= dib.size()) {
    return Damaged(type, "画像データがありません。");
  } else if (dib::IsRunLength(l.compression) &&
             !RunLengthRowsComplete(dib, static_cast<std::uint64_t>(l.rowsAt), dib.size(), l.compression == dib::kRle4,
                                    l.height)) {
    return Damaged(type, "画像データが途中で切れています。");
  }
  return sized;
}

ProbeResult ProbeBmp(Bytes b, std::uint64_t fileSize) {
  if (b.size() < 18) return Damaged(PictureType::Bmp, "ビットマップのヘッダーが壊れています。");
  return ProbeDib(b, 14, fileSize, static_cast<std::int64_t>(Le32(b, 10)) - 14, PictureType::Bmp, false);
}

ProbeResult ProbeIco(Bytes b, std::uint64_t fileSize) {
  constexpr auto kType = PictureType::Ico;
  if (b.size() < 6) return Damaged(kType, "アイコンの目録が壊れています。");
  const std::size_t count = Le16(b, 4);
  if (count == 0 || 6 + 16 * count > b.size()) return Damaged(kType, "アイコンの目録が壊れています。");
  if (count > kMaxIconImages) {
    return Verdict(kType, ProbeVerdict::Damaged, 0, 0,
                   "アイコンの目録に " + std::to_string(count) + " 個の画像があります（" +
                       std::to_string(kMaxIconImages) + " 個まで）。");
  }
  // Each image is judged once, however many entries name it; images of
  // real icons never share bytes, so entries whose images together need
  // more bytes than the file has are damage (walking them would cost time
  // without bound).
  std::set<std::pair<std::uint64_t, std::uint64_t>> judged;
  std::uint64_t judgedBytes = 0;
  ProbeResult first;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const std::uint64_t size = Le32(b, entry + 8), offset = Le32(b, entry + 12);
    if (offset + 8 > b.size()) return Damaged(kType, "アイコンの画像が途中で切れています。");
    if (!judged.insert({offset, size}).second) continue;
    judgedBytes += size;
    if (judged.size() > 1 && judgedBytes > fileSize) return Damaged(kType, "アイコンの画像が重なり合っています。");
    ProbeResult inner;
    // An image is judged from its own bytes alone: entries that all point
    // into one shared tail would otherwise walk it once each.
    const std::uint64_t own = std::min<std::uint64_t>(size, b.size() - offset);
    const Bytes image = b.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(own));
    if (StartsWith(image, {137, 80, 78, 71, 13, 10, 26, 10})) {
      inner = ProbePng(image, size);
      inner.type = kType;
      if (inner.verdict == ProbeVerdict::Ok) inner = Sized(kType, inner.width, inner.height, kMaxDecodedPixels);
    } else {
      inner = ProbeDib(b, static_cast<std::size_t>(offset), offset + size, 0, kType, true);
    }
    if (inner.verdict != ProbeVerdict::Ok) return inner;
    // The size from the headers comes first: a huge image is too large
    // whether or not its data is all there.
    if (offset + size > fileSize) return Damaged(kType, "アイコンの画像が途中で切れています。");
    if (i == 0) first = inner;
  }
  return first;
}
}  // namespace

PictureType PictureTypeOf(std::span<const std::uint8_t> head) {
  if (StartsWith(head, {137, 80, 78, 71, 13, 10, 26, 10})) return PictureType::Png;
  if (StartsWith(head, {0xFF, 0xD8, 0xFF})) return PictureType::Jpeg;
  if (StartsWith(head, {'G', 'I', 'F', '8', '7', 'a'}) || StartsWith(head, {'G', 'I', 'F', '8', '9', 'a'}))
    return PictureType::Gif;
  if (StartsWith(head, {'B', 'M'})) return PictureType::Bmp;
  if (StartsWith(head, {0, 0, 1, 0})) return PictureType::Ico;
  return PictureType::Unknown;
}

std::optional<PictureFormat> FormatOf(PictureType type) {
  switch (type) {
    case PictureType::Png:
      return PictureFormat::Png;
    case PictureType::Jpeg:
      return PictureFormat::Jpeg;
    case PictureType::Gif:
      return PictureFormat::Gif;
    case PictureType::Bmp:
      return PictureFormat::Bmp;
    case PictureType::Ico:
      return PictureFormat::Ico;
    case PictureType::Unknown:
      break;
  }
  return std::nullopt;
}

bool DecodedFromJudgedBytes(PictureType type) {
  return type == PictureType::Gif || type == PictureType::Bmp || type == PictureType::Ico;
}

bool ProbeNeedsWholeFile(PictureType type) { return type == PictureType::Jpeg || DecodedFromJudgedBytes(type); }

std::optional<std::span<const std::uint8_t>> FirstIconPng(std::span<const std::uint8_t> ico) {
  if (ico.size() < 22 || Le16(ico, 4) == 0) return std::nullopt;
  const std::uint64_t size = Le32(ico, 14), offset = Le32(ico, 18);
  if (offset + size > ico.size()) return std::nullopt;
  const auto image = ico.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
  if (!StartsWith(image, {137, 80, 78, 71, 13, 10, 26, 10})) return std::nullopt;
  return image;
}

ProbeResult ProbePicture(std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  switch (PictureTypeOf(bytes)) {
    case PictureType::Png:
      return ProbePng(bytes, fileSize);
    case PictureType::Jpeg:
      return ProbeJpeg(bytes);
    case PictureType::Gif:
      return ProbeGif(bytes);
    case PictureType::Bmp:
      return ProbeBmp(bytes, fileSize);
    case PictureType::Ico:
      return ProbeIco(bytes, fileSize);
    case PictureType::Unknown:
      break;
  }
  return {};
}

}  // namespace dotora
