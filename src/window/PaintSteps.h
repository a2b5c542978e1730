#pragma once
// Carrying out the window's steps (WindowPicture) on a canvas of pixels:
// fills, pictures and the mask pen, every one clipped to the part being
// repainted. Texts are the one step a shell draws itself, in its font, in
// the order the steps give.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "window/WindowPicture.h"

namespace dotora {

// Which way round a canvas's 32-bit pixels hold red and blue: red in the
// third byte and blue in the lowest (0xAARRGGBB, a Qt image's and a
// Windows DIB section's layout), or red in the lowest and blue in the
// third (0xAABBGGRR, whose bytes in memory run red, green, blue, alpha as a
// web canvas's image data does, and as a colour word holds them).
enum class ChannelOrder { RedHigh, RedLow };

// Rows of 32-bit pixels, one row after another, red, green and blue in the
// canvas's channel order. `alpha` is the top byte every pixel gets (opaque
// for Qt and the web page, 0 for a DIB).
class RgbCanvas {
 public:
  RgbCanvas(std::uint32_t* pixels, int width, int height, std::uint32_t alpha,
            ChannelOrder order = ChannelOrder::RedHigh)
      : pixels_(pixels),
        width_(width),
        height_(height),
        alpha_(alpha << 24),
        redShift_(order == ChannelOrder::RedHigh ? 16 : 0),
        blueShift_(order == ChannelOrder::RedHigh ? 0 : 16) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  std::uint32_t PixelOf(ColourWord c) const {
    return alpha_ | (static_cast<std::uint32_t>(RedOf(c)) << redShift_) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | (static_cast<std::uint32_t>(BlueOf(c)) << blueShift_);
  }
  ColourWord Get(int x, int y) const {
    const std::uint32_t p = Row(y)[x];
    return MakeColour(static_cast<int>((p >> redShift_) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                      static_cast<int>((p >> blueShift_) & 0xFF));
  }

 private:
  std::uint32_t* pixels_;
  int width_, height_;
  std::uint32_t alpha_;
  int redShift_, blueShift_;
};

// Each step a row at a time: a fill is one pixel copied along, a picture's
// colours are turned into the canvas's pixels as they are copied, and the
// mask pen ANDs each channel with its own (which the canvas's layout keeps
// apart as a colour word does).
template <typename DrawText>
void PaintSteps(const std::vector<DrawStep>& steps, RgbCanvas& canvas, DisplayBox clip, DrawText drawText) {
  clip = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, canvas.Width()),
          std::min(clip.bottom, canvas.Height())};
  for (const DrawStep& step : steps) {
    const int left = std::max(step.box.left, clip.left), top = std::max(step.box.top, clip.top);
    const int right = std::min(step.box.right, clip.right), bottom = std::min(step.box.bottom, clip.bottom);
    if (left >= right || top >= bottom) continue;
    switch (step.kind) {
      case DrawStep::Kind::Fill: {
        const std::uint32_t pixel = canvas.PixelOf(step.colour);
        for (int y = top; y < bottom; ++y) std::fill(canvas.Row(y) + left, canvas.Row(y) + right, pixel);
        break;
      }
      case DrawStep::Kind::Picture:
        for (int y = top; y < bottom; ++y) {
          const Picture& picture = *step.picture;
          const ColourWord* from = picture.pixels.data() +
                                   static_cast<std::size_t>(y - step.box.top) * static_cast<std::size_t>(picture.width) +
                                   (left - step.box.left);
          std::uint32_t* to = canvas.Row(y);
          for (int x = left; x < right; ++x) to[x] = canvas.PixelOf(*from++);
        }
        break;
      case DrawStep::Kind::Mask: {
        const std::uint32_t mask = canvas.PixelOf(step.colour);
        for (int y = top; y < bottom; ++y) {
          std::uint32_t* row = canvas.Row(y);
          for (int x = left; x < right; ++x) row[x] &= mask;
        }
        break;
      }
      case DrawStep::Kind::Text:
        drawText(step);
        break;
    }
  }
}

}  // namespace dotora
