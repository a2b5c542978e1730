#pragma once
// What a picture file is, judged from its bytes before any decoder sees it:
// one of the five types the editor opens (by content, never by name), its
// size from the headers (an .ico's inner image included), and whether it
// is complete. A picture too large or damaged is refused here, so that no
// decoder ever spends time or memory on it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace dotora {

enum class PictureType { Unknown, Png, Jpeg, Gif, Bmp, Ico };

enum class ProbeVerdict {
  Ok,
  NotAPicture,  // none of the five types
  TooLarge,     // a header claims more pixels than the editor takes
  Damaged,      // cut short, inconsistent, or more work than any real file needs
};

struct ProbeResult {
  PictureType type = PictureType::Unknown;
  ProbeVerdict verdict = ProbeVerdict::NotAPicture;
  std::int64_t width = 0, height = 0;
  std::string detail;  // why, in Japanese, for TooLarge and Damaged
};

// PNG and JPEG are decoded in the memory of their result, so they may be
// very large; the other types are decoded whole.
constexpr std::int64_t kMaxStreamedPixels = 100'000'000;
constexpr std::int64_t kMaxDecodedPixels = 8'000'000;
// A PNG's rows, as a decoder delivers them (8 or 16 bits for each of red,
// green, blue and alpha where there is transparency), at most this many
// bytes: decoding that much takes about a second.
constexpr std::int64_t kMaxDecodedPngBytes = 150'000'000;
// Real encoders write at most a few dozen scans (libjpeg's progressive
// script writes 10); each scan costs a pass over the whole picture.
constexpr int kMaxJpegScans = 100;
// A progressive or many-scan JPEG keeps all its coefficients while it
// decodes (2 bytes a sample, whatever the output scale); at most this many
// bytes of them (a 24-megapixel progressive photo needs about 72 MB).
constexpr std::int64_t kMaxJpegCoefficientBytes = 100'000'000;
// A GIF image's data may hold at most this many codes for each of its
// pixels (and a few thousand besides): an encoder that clears its table
// before every pixel writes two; data of endless clear codes is damage,
// not a picture, and is not walked to its end.
constexpr std::int64_t kMaxGifCodesPerPixel = 2;
constexpr std::int64_t kGifCodesBesidePixels = 4096;
// How many leading bytes tell the type and, for PNG and BMP, all the probe needs.
constexpr std::size_t kProbeHeadBytes = 64 * 1024;
// An icon file holds one image per size and colour depth: a few dozen at
// most in real files.
constexpr std::size_t kMaxIconImages = 256;
// JPEG, GIF, BMP and ICO are read whole; larger files of those types are refused.
constexpr std::size_t kMaxWalkedFileBytes = 64 * 1024 * 1024;

// The decoder request's format for a type; none for an unknown one.
std::optional<PictureFormat> FormatOf(PictureType type);

// The type from the first bytes alone.
PictureType PictureTypeOf(std::span<const std::uint8_t> head);
// Whether the probe needs the whole file for this type, not only its head.
bool ProbeNeedsWholeFile(PictureType type);
// Whether a picture of this type is decoded from the bytes it was judged
// from (the whole file, at most kMaxWalkedFileBytes) rather than from the
// file: the types decoded whole, not streamed.
bool DecodedFromJudgedBytes(PictureType type);
// The first image of an icon file when it is a PNG (as large icons are
// stored), for the PNG decoder; none when it is a bitmap or out of bounds.
std::optional<std::span<const std::uint8_t>> FirstIconPng(std::span<const std::uint8_t> ico);
// Judges a file of `fileSize` bytes from `bytes`: its head, or the whole
// file where ProbeNeedsWholeFile says so.
ProbeResult ProbePicture(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace dotora
