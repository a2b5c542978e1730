#include "shell/decoders/JpegDecode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

#include <optional>
#include <vector>

#include "pixels/Scaling.h"
#include "io/PictureProbe.h"

namespace dotora {

namespace {
// Four pixels a side for every pixel of the import's 32 x 32 average: at
// 1/8, libjpeg gives each 8 x 8 block's mean, so the average is as good as
// a whole decode's, at a fraction of the work. A scale is used only when
// it divides both sides: a last column or row of a part block would
// otherwise weigh as much as a whole one in the average.
constexpr unsigned kEnough = 4 * 32;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Level -1 is a warning: libjpeg would go on and fill what is missing.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnError(info);
}

// libjpeg's input, read from a byte source through a buffer of its own.
struct SourceManager {
  jpeg_source_mgr base{};
  ByteSource* source = nullptr;
  std::array<JOCTET, 64 * 1024> buffer{};
};

void InitSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
  auto* manager = reinterpret_cast<SourceManager*>(info->src);
  const std::size_t got = manager->source->Read(manager->buffer.data(), manager->buffer.size());
  if (got == 0) {
    // The file ends before the picture does: libjpeg's own warning, then an
    // end marker for it to stop at (the warning refuses the picture).
    WARNMS(info, JWRN_JPEG_EOF);
    static const JOCTET kEnd[] = {0xFF, JPEG_EOI};
    manager->base.next_input_byte = kEnd;
    manager->base.bytes_in_buffer = sizeof kEnd;
    return TRUE;
  }
  manager->base.next_input_byte = manager->buffer.data();
  manager->base.bytes_in_buffer = got;
  return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
  auto* manager = reinterpret_cast<SourceManager*>(info->src);
  while (count > static_cast<long>(manager->base.bytes_in_buffer)) {
    count -= static_cast<long>(manager->base.bytes_in_buffer);
    FillInputBuffer(info);
  }
  if (count > 0) {
    manager->base.next_input_byte += count;
    manager->base.bytes_in_buffer -= static_cast<std::size_t>(count);
  }
}

void TermSource(j_decompress_ptr) {}

// The budget's account, reached from libjpeg's callbacks through the
// decompressor's client data. libjpeg frees only whole pools, at the end
// of the picture, so what it takes is simply added up.
struct Spending {
  JpegBudget budget;
  std::size_t memory = 0;
  std::int64_t work = 0;
  bool exceeded = false;
  bool outputting = false;
  // libjpeg's own allocators, called once a request is found within budget.
  jpeg_memory_mgr own{};
};

Spending& SpendingOf(j_common_ptr info) { return *static_cast<Spending*>(info->client_data); }

void Take(j_common_ptr info, std::size_t bytes) {
  Spending& spending = SpendingOf(info);
  if (bytes > spending.budget.memory - spending.memory) {
    spending.exceeded = true;
    ERREXIT(info, JERR_OUT_OF_MEMORY);
  }
  spending.memory += bytes;
}

std::size_t Product(std::size_t a, std::size_t b) { return b != 0 && a > SIZE_MAX / b ? SIZE_MAX : a * b; }

void* BudgetedSmall(j_common_ptr info, int pool, std::size_t size) {
  Take(info, size);
  return SpendingOf(info).own.alloc_small(info, pool, size);
}
void* BudgetedLarge(j_common_ptr info, int pool, std::size_t size) {
  Take(info, size);
  return SpendingOf(info).own.alloc_large(info, pool, size);
}
JSAMPARRAY BudgetedSamples(j_common_ptr info, int pool, JDIMENSION perRow, JDIMENSION rows) {
  Take(info, Product(static_cast<std::size_t>(perRow) * sizeof(JSAMPLE) + sizeof(JSAMPROW), rows));
  return SpendingOf(info).own.alloc_sarray(info, pool, perRow, rows);
}
JBLOCKARRAY BudgetedBlocks(j_common_ptr info, int pool, JDIMENSION perRow, JDIMENSION rows) {
  Take(info, Product(static_cast<std::size_t>(perRow) * sizeof(JBLOCK) + sizeof(JBLOCKROW), rows));
  return SpendingOf(info).own.alloc_barray(info, pool, perRow, rows);
}
// Whole-picture arrays are allocated later, inside libjpeg: counted when
// they are asked for.
jvirt_sarray_ptr BudgetedVirtualSamples(j_common_ptr info, int pool, boolean zero, JDIMENSION perRow, JDIMENSION rows,
                                        JDIMENSION access) {
  Take(info, Product(static_cast<std::size_t>(perRow) * sizeof(JSAMPLE), rows));
  return SpendingOf(info).own.request_virt_sarray(info, pool, zero, perRow, rows, access);
}
jvirt_barray_ptr BudgetedVirtualBlocks(j_common_ptr info, int pool, boolean zero, JDIMENSION perRow, JDIMENSION rows,
                                       JDIMENSION access) {
  Take(info, Product(static_cast<std::size_t>(perRow) * sizeof(JBLOCK), rows));
  return SpendingOf(info).own.request_virt_barray(info, pool, zero, perRow, rows, access);
}

void SpendThrough(j_decompress_ptr info, Spending& spending) {
  info->client_data = &spending;
  jpeg_memory_mgr& mem = *info->mem;
  spending.own = mem;
  mem.alloc_small = BudgetedSmall;
  mem.alloc_large = BudgetedLarge;
  mem.alloc_sarray = BudgetedSamples;
  mem.alloc_barray = BudgetedBlocks;
  mem.request_virt_sarray = BudgetedVirtualSamples;
  mem.request_virt_barray = BudgetedVirtualBlocks;
}

// Called before each step: an input step reads one row of blocks of one
// scan (its components' share of the picture's width times the rows of
// the block row), an output step delivers one row at the output scale.
void CountWork(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  Spending& spending = SpendingOf(common);
  std::int64_t step = 0;
  if (spending.outputting) {
    step = static_cast<std::int64_t>(info->image_width) * info->scale_denom;
  } else if (info->num_components > 0) {
    step = static_cast<std::int64_t>(info->image_width) * info->max_v_samp_factor * DCTSIZE * info->comps_in_scan /
           info->num_components;
  }
  spending.work += step;
  if (spending.work > spending.budget.work) {
    spending.exceeded = true;
    ERREXIT(common, JERR_OUT_OF_MEMORY);
  }
}

class JpegDecoder {
 public:
  JpegDecoder(ByteSource& source, const PictureRequest& request, const JpegBudget& budget) : request_(request) {
    spending_.budget = budget;
    progress_.progress_monitor = CountWork;
    info_.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = OnError;
    errors_.base.emit_message = OnMessage;
    input_.source = &source;
    input_.base.init_source = InitSource;
    input_.base.fill_input_buffer = FillInputBuffer;
    input_.base.skip_input_data = SkipInputData;
    input_.base.resync_to_restart = jpeg_resync_to_restart;
    input_.base.term_source = TermSource;
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&info_); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  LoadedPicture Run() {
    LoadedPicture loaded;
    if (setjmp(errors_.jump) != 0) {
      if (spending_.exceeded) {
        loaded.status = LoadedPicture::Status::TooLarge;
        loaded.error = "この画像は大きすぎるか複雑すぎます。";
      } else {
        loaded.status = LoadedPicture::Status::Unreadable;
        loaded.error = errors_.message;
      }
      return loaded;
    }
    if (!Decode()) {
      loaded.status = LoadedPicture::Status::Changed;
      return loaded;
    }
    loaded.status = LoadedPicture::Status::Ok;
    loaded.picture = std::move(picture_);
    return loaded;
  }

 private:
  // False when the file is not the size it was judged at.
  bool Decode() {
    jpeg_create_decompress(&info_);
    // Past the budget libjpeg stops with an error instead of taking more
    // memory or time; the probe refuses most such pictures before.
    SpendThrough(&info_, spending_);
    info_.progress = &progress_;
    info_.src = &input_.base;
    jpeg_read_header(&info_, TRUE);
    if (!IsJudgedSize(request_, info_.image_width, info_.image_height)) return false;
    // The smallest of libjpeg's scales that keeps kEnough pixels a side (or the
    // picture's own size, if smaller).
    const unsigned wantWidth = std::min(info_.image_width, kEnough), wantHeight = std::min(info_.image_height, kEnough);
    info_.scale_num = 1;
    info_.scale_denom = 1;
    // A picture kept whole (a paste) keeps its own size.
    for (const unsigned denominator : {8u, 4u, 2u}) {
      if (request_.averageTo <= 0) break;
      if (info_.image_width % denominator == 0 && info_.image_height % denominator == 0 &&
          info_.image_width / denominator >= wantWidth && info_.image_height / denominator >= wantHeight) {
        info_.scale_denom = denominator;
        break;
      }
    }
    const bool inks = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = inks ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info_);
    spending_.outputting = true;
    const int width = static_cast<int>(info_.output_width), height = static_cast<int>(info_.output_height);
    const int components = info_.output_components;
    // Each row goes straight into the area average the import makes
    // (the same result as averaging the whole picture), so a picture
    // libjpeg cannot reduce much (65,500 x 510) never exists whole.
    rows_.emplace(width, height, std::max(request_.averageTo, 0), kWhite);
    row_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
    colours_.resize(static_cast<std::size_t>(width));
    while (info_.output_scanline < info_.output_height) {
      const int y = static_cast<int>(info_.output_scanline);
      JSAMPROW rows[] = {row_.data()};
      jpeg_read_scanlines(&info_, rows, 1);
      ColourWord* out = colours_.data();
      for (int x = 0; x < width; ++x) {
        const JSAMPLE* p = row_.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(components);
        if (inks) {
          // Inks as Adobe's programs store them, inverted: each channel
          // times the black channel.
          out[x] = MakeColour(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
        } else {
          out[x] = MakeColour(p[0], p[1], p[2]);
        }
      }
      rows_->AddRow(y, colours_.data());
    }
    // Reads on to the end marker: damage after the last row counts too.
    jpeg_finish_decompress(&info_);
    picture_ = rows_->Result();
    return true;
  }

  SourceManager input_;
  Spending spending_;
  jpeg_progress_mgr progress_{};
  const PictureRequest& request_;
  jpeg_decompress_struct info_{};
  ErrorManager errors_;
  Picture picture_;
  std::optional<DecodedRows> rows_;  // averaged as they come, or kept whole
  std::vector<JSAMPLE> row_;
  std::vector<ColourWord> colours_;
};
}  // namespace

LoadedPicture DecodeJpeg(ByteSource& source, const PictureRequest& request) {
  return DecodeJpegWithin(source, request, JpegBudget{});
}

LoadedPicture DecodeJpegWithin(ByteSource& source, const PictureRequest& request, const JpegBudget& budget) {
  return JpegDecoder(source, request, budget).Run();
}

}  // namespace dotora
