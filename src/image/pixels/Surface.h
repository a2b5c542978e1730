#pragma once
// A picture surface: a fixed-size area of colour words with a background
// colour, an optional assigned picture and a persistent image that drawing
// changes: the working image, its undo snapshot and the image before a
// lift or paste. The view is not one: it is drawn from the working image
// each time it is shown.
#include <cstdint>
#include <optional>
#include <vector>

#include "image/pixels/Colour.h"

namespace dotora {

// A picture: pixels of rendered colours, independent of any surface.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<ColourWord> pixels;

  Picture() = default;
  Picture(int w, int h, ColourWord fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  ColourWord At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  ColourWord& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool operator==(const Picture&) const = default;
};

// A rectangle of pixels, used to tell the window what needs repainting.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  void Unite(const PixelRect& other);
};

// Rounds a fractional pixel coordinate to the nearest pixel, halves to even.
int RoundHalfEven(double v);

class Surface {
 public:
  // keepsImage false: the surface shows only its background colour, resolved
  // at each read (the desktop-coloured square behind the preview).
  Surface(int width, int height, ColourWord background, const SystemColours* system, bool keepsImage = true);

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

  // The colour of a pixel; -1 when (x, y) lies outside the surface.
  std::int32_t ReadPixel(int x, int y) const;
  // Sets one pixel; outside the surface nothing happens.
  void SetPixel(int x, int y, ColourWord colour);
  // A 1-pixel line; the end point (x2, y2) is not drawn.
  void Line(int x1, int y1, int x2, int y2, ColourWord colour);
  // Every pixel of the rectangle, both corners included; fractional corners
  // go to the nearest pixel (halves to even); clipped to the surface.
  void FilledBox(double x1, double y1, double x2, double y2, ColourWord colour);
  // The source area lands at (x, y) scaled to w x h (nearest sample).
  void StretchCopy(const Picture& source, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
  void StretchCopy(const Picture& source, int x, int y, int w, int h);
  void StretchCopy(const Picture& source, int x, int y);
  // Fills the image with the background colour.
  void Clear();
  ColourWord Background() const { return background_; }
  // The current image, unaffected by later drawing.
  Picture Snapshot() const { return image_; }
  // The image becomes the picture (with autoSize the surface takes its
  // size); none empties the surface to its background.
  void AssignPicture(std::optional<Picture> picture, bool autoSize = false);
  bool HasPicture() const { return hasPicture_; }
  // Surface fill: the pixels joined to (x, y) horizontally and vertically
  // that have its colour take the new colour. False when (x, y) is outside.
  bool FloodFill(int x, int y, ColourWord colour);

  // Raw pixels for painting, row by row.
  const ColourWord* Pixels() const { return image_.pixels.data(); }
  const Picture& Image() const { return image_; }

 private:
  ColourWord Rendered(ColourWord word) const { return Resolve(word, system_); }

  Picture image_;
  ColourWord background_;
  const SystemColours* system_;
  bool keepsImage_;
  bool hasPicture_ = false;
};

}  // namespace dotora
