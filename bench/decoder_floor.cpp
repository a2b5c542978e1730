// The least work any import of these pictures must do: every PNG row
// through libpng (expanded to 8-bit RGB or RGBA, pass by pass when
// interlaced) and every JPEG through libjpeg at 1/8 scale, nothing else.
// bench/decoder_floor.sh sets dotora-ico's CPU time beside it.
// Usage: dotora_decoder_floor FILE...
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

bool ReadPngRows(std::FILE* file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row;
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  const int passes = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE ? 1 : 7;
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  row.resize(png_get_rowbytes(png, info));
  for (int pass = 0; pass < passes; ++pass) {
    const png_uint_32 rows = passes == 1 ? height : PNG_PASS_ROWS(height, pass);
    if ((passes == 1 ? width : PNG_PASS_COLS(width, pass)) == 0) continue;
    for (png_uint_32 j = 0; j < rows; ++j) png_read_row(png, row.data(), nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

bool ReadJpegAtAnEighth(std::FILE* file) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = [](j_common_ptr common) {
    std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->jump, 1);
  };
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.scale_num = 1;
  info.scale_denom = 8;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  std::vector<JSAMPLE> row(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(argv[i], "rb"), std::fclose);
    if (!file) return 2;
    const char* dot = std::strrchr(argv[i], '.');
    const bool png = dot != nullptr && std::strcmp(dot, ".png") == 0;
    if (!(png ? ReadPngRows(file.get()) : ReadJpegAtAnEighth(file.get()))) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
