#include "shell/decoders/JpegDecode.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

#include <optional>
#include <vector>

#include "image/pixels/Scaling.h"
#include "io/PictureProbe.h"

namespace dotora {

namespace {
constexpr unsigned kEnough = 256;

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

class JpegDecoder {
 public:
  JpegDecoder(ByteSource& source, const PictureRequest& request) : request_(request) {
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
      loaded.status = LoadedPicture::Status::Unreadable;
      loaded.error = errors_.message;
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
    // A ceiling of libjpeg's own on the memory for coefficients kept whole
    // (progressive and many-scan pictures): beyond it libjpeg stops with an
    // error instead of taking more. The probe refuses such pictures first.
    info_.mem->max_memory_to_use = kMaxJpegCoefficientBytes + 16 * 1024 * 1024;
    info_.src = &input_.base;
    jpeg_read_header(&info_, TRUE);
    if (!IsJudgedSize(request_, info_.image_width, info_.image_height)) return false;
    // The smallest of libjpeg's scales that keeps 256 pixels a side (or the
    // picture's own size, if smaller).
    const unsigned wantWidth = std::min(info_.image_width, kEnough), wantHeight = std::min(info_.image_height, kEnough);
    info_.scale_num = 1;
    info_.scale_denom = 1;
    for (const unsigned denominator : {8u, 4u, 2u}) {
      if ((info_.image_width + denominator - 1) / denominator >= wantWidth &&
          (info_.image_height + denominator - 1) / denominator >= wantHeight) {
        info_.scale_denom = denominator;
        break;
      }
    }
    const bool inks = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = inks ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info_);
    const int width = static_cast<int>(info_.output_width), height = static_cast<int>(info_.output_height);
    const int components = info_.output_components;
    // Each row goes straight into the area average the import makes
    // (the same result as averaging the whole picture), so a picture
    // libjpeg cannot reduce much (65,500 x 510) never exists whole.
    if (request_.averageTo > 0) {
      averager_.emplace(width, height, request_.averageTo, request_.averageTo);
    } else {
      picture_ = Picture(width, height, kWhite);
    }
    row_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
    colours_.resize(static_cast<std::size_t>(width));
    while (info_.output_scanline < info_.output_height) {
      const int y = static_cast<int>(info_.output_scanline);
      JSAMPROW rows[] = {row_.data()};
      jpeg_read_scanlines(&info_, rows, 1);
      ColourWord* out = averager_ ? colours_.data() : &picture_.At(0, y);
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
      if (averager_) averager_->AddRow(y, colours_.data());
    }
    // Reads on to the end marker: damage after the last row counts too.
    jpeg_finish_decompress(&info_);
    if (averager_) picture_ = averager_->Result();
    return true;
  }

  SourceManager input_;
  const PictureRequest& request_;
  jpeg_decompress_struct info_{};
  ErrorManager errors_;
  Picture picture_;
  std::optional<AreaAverager> averager_;
  std::vector<JSAMPLE> row_;
  std::vector<ColourWord> colours_;
};
}  // namespace

LoadedPicture DecodeJpeg(ByteSource& source, const PictureRequest& request) {
  return JpegDecoder(source, request).Run();
}

}  // namespace dotora
