#include "shell/decoders/PngStream.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "pixels/Scaling.h"

namespace dotora {

namespace {
// Bytes outside the image data that a PNG may hold (text, colour
// profiles, a program's own chunks): more is refused before it is all
// read, whatever its kind.
constexpr std::uint64_t kMaxBytesBesideImageData = 64 * 1024 * 1024;

// The most image data the rows of a picture can need: the rows before
// compression (a filter byte and the packed pixels of each, and for an
// interlaced picture the extra filter bytes and padding of its seven
// passes), deflate's worst on top (5 bytes a 64 KB block; a writer that
// flushes after every row adds a few bytes a row), and a margin. No
// encoder writes more.
struct ImageDataBound {
  std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max();
  // Chunks: a writer may put each row in a chunk of its own.
  std::uint64_t chunks = std::numeric_limits<std::uint64_t>::max();
};

ImageDataBound ImageDataAllowed(const std::array<std::uint8_t, 29>& head) {
  const auto be32 = [&head](std::size_t at) {
    return static_cast<std::uint64_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
  };
  const std::uint64_t width = be32(16), height = be32(20), depth = head[24];
  std::uint64_t channels = 4;
  switch (head[25]) {
    case 0:
    case 3:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 4:
      channels = 2;
      break;
    default:
      break;
  }
  const bool interlaced = head[28] != 0;
  const std::uint64_t rowCount = interlaced ? 2 * height + 14 : height;
  std::uint64_t rows = height * ((width * channels * depth + 7) / 8 + 1);
  if (interlaced) rows += 4 * height + 14;
  return {rows + rows / 8 + 16 * rowCount + 1024 * 1024, rowCount + 64 * 1024};
}

// libpng's input, and what it has seen of it.
struct Input {
  ByteSource* source = nullptr;
  // Read from the source a block at a time: libpng asks for a few bytes at
  // once, and a file read for each would make skipping a chunk slow.
  std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(64 * 1024);
  std::size_t buffered = 0, taken = 0;
  // The size the picture was judged at; the header's is compared with it as
  // soon as libpng has read it, before anything behind it.
  std::int64_t judgedWidth = 0, judgedHeight = 0;
  // The signature and the header chunk's fields up to the interlace method.
  std::array<std::uint8_t, 29> head{};
  std::uint64_t read = 0;
  bool changed = false;
  // The chunks as they pass: where the next one starts, its header so far,
  // and the bytes of chunks other than the image data.
  std::uint64_t nextChunkAt = 8;
  std::array<std::uint8_t, 8> chunkHeader{};
  std::uint64_t besideImageData = 0;
  bool tooMuchBesideImageData = false;
  // The image data and its chunks, and how much of them the rows can need
  // (known once the header chunk has passed).
  std::uint64_t imageData = 0, imageDataChunks = 0;
  ImageDataBound imageDataAllowed;
  bool tooMuchImageData = false;
};

// Follows the chunk headers in the bytes libpng takes, counting every
// chunk that is not image data; an error once there are too many.
void CountChunks(png_structp png, Input& in, png_bytep data, png_size_t length) {
  const std::uint64_t from = in.read, to = in.read + length;
  // Only the chunk headers these bytes hold are looked at: the rest passes
  // untouched (this runs over every byte of the file).
  while (in.nextChunkAt < to) {
    const std::uint64_t headerEnd = in.nextChunkAt + 8;
    for (std::uint64_t at = std::max(from, in.nextChunkAt); at < std::min(to, headerEnd); ++at)
      in.chunkHeader[at - in.nextChunkAt] = data[at - from];
    if (headerEnd > to) return;  // the rest of the header comes with the next read
    const auto& h = in.chunkHeader;
    const std::uint64_t chunkLength = static_cast<std::uint64_t>(h[0]) << 24 | h[1] << 16 | h[2] << 8 | h[3];
    const bool imageData = h[4] == 'I' && h[5] == 'D' && h[6] == 'A' && h[7] == 'T';
    in.nextChunkAt += 12 + chunkLength;
    if (imageData) {
      // Image data past what the rows can need (a flood of tiny or empty
      // chunks, or a stream padded without end) is refused before it is read.
      in.imageData += chunkLength;
      if (in.imageData > in.imageDataAllowed.bytes || ++in.imageDataChunks > in.imageDataAllowed.chunks) {
        in.tooMuchImageData = true;
        png_error(png, "image data");
      }
      continue;
    }
    in.besideImageData += 12 + chunkLength;
    if (in.besideImageData > kMaxBytesBesideImageData) {
      in.tooMuchBesideImageData = true;
      png_error(png, "beside");
    }
  }
}

void NoteHead(png_structp png, Input& in, png_bytep data, png_size_t length) {
  for (png_size_t i = 0; i < length && in.read + i < in.head.size(); ++i) in.head[in.read + i] = data[i];
  const bool headComplete = in.read < in.head.size() && in.read + length >= in.head.size();
  in.read += length;
  if (!headComplete) return;
  in.imageDataAllowed = ImageDataAllowed(in.head);
  if (in.judgedWidth <= 0) return;
  const auto be32 = [&in](std::size_t at) {
    return static_cast<std::int64_t>(in.head[at]) << 24 | in.head[at + 1] << 16 | in.head[at + 2] << 8 |
           in.head[at + 3];
  };
  if (be32(16) != in.judgedWidth || be32(20) != in.judgedHeight) {
    in.changed = true;
    png_error(png, "changed");
  }
}

void ReadInput(png_structp png, png_bytep out, png_size_t length) {
  auto* in = static_cast<Input*>(png_get_io_ptr(png));
  png_size_t done = 0;
  while (done < length) {
    if (in->taken == in->buffered) {
      in->buffered = in->source->Read(in->buffer.data(), in->buffer.size());
      in->taken = 0;
      if (in->buffered == 0) png_error(png, "ファイルが途中で終わっています");
    }
    const std::size_t n = std::min(length - done, in->buffered - in->taken);
    std::memcpy(out + done, in->buffer.data() + in->taken, n);
    in->taken += n;
    done += n;
  }
  CountChunks(png, *in, out, length);
  NoteHead(png, *in, out, length);
}

struct Failure {
  std::string message;
};

// Everything libpng allocates for one picture (its own structures, the
// rows it keeps, zlib's window, chunk data) comes out of one budget; past
// it the picture is refused instead of the editor growing. Each block
// carries its size in front, so that freeing it gives it back.
struct MemoryBudget {
  std::size_t left = 0;
  bool exceeded = false;
};
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

png_voidp BudgetedMalloc(png_structp png, png_alloc_size_t size) {
  auto* budget = static_cast<MemoryBudget*>(png_get_mem_ptr(png));
  if (size > budget->left) {
    budget->exceeded = true;
    return nullptr;
  }
  auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
  if (block == nullptr) return nullptr;
  const std::size_t taken = size;
  std::memcpy(block, &taken, sizeof taken);
  budget->left -= taken;
  return block + kBlockHeader;
}

void BudgetedFree(png_structp png, png_voidp pointer) {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
  std::size_t taken = 0;
  std::memcpy(&taken, block, sizeof taken);
  static_cast<MemoryBudget*>(png_get_mem_ptr(png))->left += taken;
  std::free(block);
}

void OnError(png_structp png, png_const_charp message) {
  static_cast<Failure*>(png_get_error_ptr(png))->message = message;
  std::longjmp(png_jmpbuf(png), 1);
}
void OnWarning(png_structp, png_const_charp) {}

class PngAverager {
 public:
  // With `whole`, every pixel is kept at its place instead of averaged.
  PngAverager(Input& input, const PictureRequest& request, ColourWord background, bool whole = false,
              std::size_t memoryBudget = kPngMemoryBudget)
      : input_(input), request_(request), background_(background), whole_(whole) {
    budget_.left = memoryBudget;
  }

  LoadedPicture Run() {
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &failure_, OnError, OnWarning, &budget_,
                                               BudgetedMalloc, BudgetedFree);
    if (png == nullptr) return Unreadable("libpng を使えません");
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
      png_destroy_read_struct(&png, nullptr, nullptr);
      return Unreadable("libpng を使えません");
    }
    LoadedPicture result;
    input_.judgedWidth = request_.judgedWidth;
    input_.judgedHeight = request_.judgedHeight;
    if (setjmp(png_jmpbuf(png)) == 0) {
      result = Decode(png, info);
    } else if (input_.changed) {
      result.status = LoadedPicture::Status::Changed;
    } else if (input_.tooMuchImageData) {
      result.status = LoadedPicture::Status::TooLarge;
      result.error = "画像データが、この大きさの画像に要る量（" +
                     std::to_string(input_.imageDataAllowed.bytes / (1024 * 1024) + 1) + " MB、" +
                     std::to_string(input_.imageDataAllowed.chunks) + " 個のチャンクまで）を超えています。";
    } else if (input_.tooMuchBesideImageData) {
      result.status = LoadedPicture::Status::TooLarge;
      result.error =
          "画像データ以外の部分が " + std::to_string(kMaxBytesBesideImageData / (1024 * 1024)) + " MB を超えています。";
    } else if (budget_.exceeded) {
      result.status = LoadedPicture::Status::TooLarge;
      result.error = "この画像は大きすぎるか複雑すぎます。";
    } else {
      result = Unreadable(failure_.message);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
  }

 private:
  LoadedPicture Unreadable(const std::string& why) {
    LoadedPicture loaded;
    loaded.status = LoadedPicture::Status::Unreadable;
    loaded.error = why;
    return loaded;
  }

  LoadedPicture Decode(png_structp png, png_infop info) {
    png_set_read_fn(png, &input_, ReadInput);
    // Ancillary chunks cannot make libpng take more than a little memory.
    png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
    // Of the ancillary chunks only the transparency (tRNS) is used; every
    // other one (text, colour profiles and gamma, Exif data, suggested
    // palettes, and chunks libpng does not know) is skipped unread: libpng
    // would otherwise inflate and keep every text chunk, and libpng
    // versions that know different chunks (cICP, cLLI, mDCV are newer than
    // Debian 12's) would judge a damaged one differently on the two
    // editors. Few of any kind are kept.
    static const png_byte kUnused[] =
        "bKGD\0cHRM\0cICP\0cLLI\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0mDCV\0oFFs\0pCAL\0pHYs\0"
        "sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt\0acTL\0fcTL\0fdAT";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnused, static_cast<int>(sizeof kUnused / 5));
    png_set_chunk_cache_max(png, 16);
    // Data the rows do not need (a decompression bomb behind a small
    // header) is an error, not a warning.
    png_set_benign_errors(png, 0);
    png_set_user_limits(png, 1'000'000, 1'000'000);
    png_read_info(png, info);
    // Everything arrives as RGB or RGBA, 8 or 16 bits a channel.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    const int passes = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE ? 1 : 7;
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int channels = png_get_channels(png, info);
    const int depth = png_get_bit_depth(png, info);
    rowBytes_ = png_get_rowbytes(png, info);
    row_.resize(rowBytes_);
    pixels_.resize(width);
    // The crop never reaches past the rows this decoder delivers, whatever
    // the caller read from the header before (the file may have changed).
    const int cropWidth = std::min<png_uint_32>(static_cast<png_uint_32>(std::max(request_.cropWidth, 0)), width);
    const int cropHeight = std::min<png_uint_32>(static_cast<png_uint_32>(std::max(request_.cropHeight, 0)), height);
    // Kept outside this frame: libpng leaves it by a long jump on an error.
    if (whole_) {
      picture_ = Picture(cropWidth, cropHeight, kWhite);
    } else {
      averager_.emplace(cropWidth, cropHeight, request_.averageTo, request_.averageTo);
    }
    for (int pass = 0; pass < passes; ++pass) {
      const png_uint_32 rows = passes == 1 ? height : PNG_PASS_ROWS(height, pass);
      const png_uint_32 columns = passes == 1 ? width : PNG_PASS_COLS(width, pass);
      if (columns == 0) continue;
      for (png_uint_32 j = 0; j < rows; ++j) {
        png_read_row(png, row_.data(), nullptr);
        Convert(columns, channels, depth);
        const int y = static_cast<int>(passes == 1 ? j : PNG_ROW_FROM_PASS_ROW(j, pass));
        if (y >= cropHeight) continue;
        const int first = passes == 1 ? 0 : PNG_PASS_START_COL(pass);
        const int step = passes == 1 ? 1 : 1 << PNG_PASS_COL_SHIFT(pass);
        if (!whole_) {
          averager_->AddRowPart(y, first, step, pixels_.data(), static_cast<int>(columns));
          continue;
        }
        for (png_uint_32 i = 0; i < columns; ++i) {
          const int x = first + static_cast<int>(i) * step;
          if (x >= cropWidth) break;
          picture_.At(x, y) = pixels_[i];
        }
      }
    }
    png_read_end(png, nullptr);
    LoadedPicture loaded;
    loaded.status = LoadedPicture::Status::Ok;
    loaded.picture = whole_ ? std::move(picture_) : averager_->Result();
    return loaded;
  }

  // The raw row to colour words over the background.
  void Convert(png_uint_32 columns, int channels, int depth) {
    const png_bytep p = row_.data();
    if (depth == 8 && channels == 3) {  // most photos: nothing to lay over
      for (png_uint_32 i = 0; i < columns; ++i) {
        const png_bytep q = p + static_cast<size_t>(i) * 3;
        pixels_[i] = MakeColour(q[0], q[1], q[2]);
      }
      return;
    }
    for (png_uint_32 i = 0; i < columns; ++i) {
      if (depth == 16) {
        const png_bytep q = p + static_cast<size_t>(i) * channels * 2;
        auto at = [q](int k) { return (q[2 * k] << 8) | q[2 * k + 1]; };
        const int a = channels == 4 ? at(3) : 65535;
        pixels_[i] = LayOver16(at(0), at(1), at(2), a, background_);
      } else {
        const png_bytep q = p + static_cast<size_t>(i) * channels;
        const int a = channels == 4 ? q[3] : 255;
        pixels_[i] = LayOver(q[0], q[1], q[2], a, background_);
      }
    }
  }

  Input& input_;
  const PictureRequest& request_;
  ColourWord background_;
  Failure failure_;
  MemoryBudget budget_;
  std::size_t rowBytes_ = 0;
  std::vector<png_byte> row_;
  std::vector<ColourWord> pixels_;
  bool whole_;
  std::optional<AreaAverager> averager_;
  Picture picture_;
};
}  // namespace

LoadedPicture AveragePng(ByteSource& source, const PictureRequest& request, ColourWord background) {
  return AveragePngWithin(source, request, background, kPngMemoryBudget);
}

LoadedPicture AveragePngWithin(ByteSource& source, const PictureRequest& request, ColourWord background,
                               std::size_t memoryBudget) {
  Input input;
  input.source = &source;
  return PngAverager(input, request, background, /*whole=*/request.averageTo <= 0, memoryBudget).Run();
}

LoadedPicture AveragePngBytes(std::span<const std::uint8_t> bytes, const PictureRequest& request,
                              ColourWord background) {
  MemorySource source(bytes);
  return AveragePng(source, request, background);
}

LoadedPicture DecodePngBytes(std::span<const std::uint8_t> bytes, int width, int height, ColourWord background) {
  MemorySource source(bytes);
  Input input;
  input.source = &source;
  PictureRequest request;
  request.cropWidth = width;
  request.cropHeight = height;
  request.averageTo = 0;
  return PngAverager(input, request, background, /*whole=*/true).Run();
}

}  // namespace dotora
