#include "shell/qt/JpegDecode.h"

#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <vector>

#include "shell/qt/RegularFile.h"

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

class JpegDecoder {
 public:
  JpegDecoder(std::FILE* file, const PictureRequest& request) : file_(file), request_(request) {
    info_.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = OnError;
    errors_.base.emit_message = OnMessage;
  }
  ~JpegDecoder() {
    jpeg_destroy_decompress(&info_);
    std::fclose(file_);
  }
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
    jpeg_stdio_src(&info_, file_);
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
    picture_ = Picture(width, height, kWhite);
    row_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
    while (info_.output_scanline < info_.output_height) {
      const int y = static_cast<int>(info_.output_scanline);
      JSAMPROW rows[] = {row_.data()};
      jpeg_read_scanlines(&info_, rows, 1);
      for (int x = 0; x < width; ++x) {
        const JSAMPLE* p = row_.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(components);
        if (inks) {
          // Inks as Adobe's programs store them, inverted: each channel
          // times the black channel.
          picture_.At(x, y) = MakeColour(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
        } else {
          picture_.At(x, y) = MakeColour(p[0], p[1], p[2]);
        }
      }
    }
    // Reads on to the end marker: damage after the last row counts too.
    jpeg_finish_decompress(&info_);
    return true;
  }

  std::FILE* file_;
  const PictureRequest& request_;
  jpeg_decompress_struct info_{};
  ErrorManager errors_;
  Picture picture_;
  std::vector<JSAMPLE> row_;
};
}  // namespace

LoadedPicture DecodeJpegFile(const std::string& path, const PictureRequest& request) {
  const int fd = OpenRegularFile(path);
  std::FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
  if (file == nullptr) {
    if (fd >= 0) ::close(fd);
    LoadedPicture loaded;
    loaded.error = "ファイルを開けません";
    return loaded;
  }
  return JpegDecoder(file, request).Run();
}

}  // namespace dotora
