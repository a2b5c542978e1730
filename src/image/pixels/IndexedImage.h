#pragma once
// The picture the user edits, as the editor keeps it: every cell holds a
// palette index or the transparent key, never a colour. Colours are
// produced when the picture is read or shown: a palette index as its
// palette colour, the key as the desktop's colour of that moment. The
// working image, its undo snapshot and the image before a lift or paste
// are each one of these.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/pixels/Colour.h"

namespace dotora {

// A grid of pixels, row by row.
template <typename Pixel>
struct BasicPicture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  BasicPicture() = default;
  BasicPicture(int w, int h, Pixel fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool operator==(const BasicPicture&) const = default;
};

// A picture of colours: a decoded or pasted picture, floating cells, what
// is shown.
using Picture = BasicPicture<ColourWord>;

// A picture of palette indices (0 ... 15) and the key (kKeyIndex).
using PaletteIndex = std::uint8_t;
constexpr PaletteIndex kKeyIndex = kPaletteSize;
using IndexedPicture = BasicPicture<PaletteIndex>;

// A rectangle of pixels, used to tell the window what needs repainting.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  void Unite(const PixelRect& other);
};

// Rounds a fractional pixel coordinate to the nearest pixel, halves to even.
int RoundHalfEven(double v);

class IndexedImage {
 public:
  // `system` tells the desktop's colour: the colour the key is drawn and
  // read as, and the colour a write of the desktop's colour word stores as
  // the key. `background` fills the picture when it is cleared.
  IndexedImage(int width, int height, ColourWord background, const SystemColours* system);

  int Width() const { return cells_.width; }
  int Height() const { return cells_.height; }

  // The colour of a pixel; -1 when (x, y) lies outside the picture.
  std::int32_t ReadPixel(int x, int y) const;
  // Whether a pixel inside the picture is the transparent key.
  bool IsKey(int x, int y) const { return cells_.Contains(x, y) && cells_.At(x, y) == kKeyIndex; }
  // Sets one pixel; outside the picture nothing happens. Every write stores
  // an index: a palette colour as its own; the desktop's colour word, and
  // the desktop's colour of the moment when it is no palette colour, as the
  // key; any other colour as the palette colour it reduces to.
  void SetPixel(int x, int y, ColourWord colour);
  // A 1-pixel line; the end point (x2, y2) is not drawn.
  void Line(int x1, int y1, int x2, int y2, ColourWord colour);
  // Every pixel of the rectangle, both corners included; fractional corners
  // go to the nearest pixel (halves to even); clipped to the picture.
  void FilledBox(double x1, double y1, double x2, double y2, ColourWord colour);
  // The source area lands at (x, y) scaled to w x h (nearest sample).
  void StretchCopy(const Picture& source, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
  void StretchCopy(const Picture& source, int x, int y, int w, int h);
  void StretchCopy(const Picture& source, int x, int y);
  // Fills the image with the background colour.
  void Clear();
  // The cells as they are now; a copy of them is unaffected by later drawing.
  const IndexedPicture& Snapshot() const { return cells_; }
  // The cells become the snapshot's; none empties the picture to its background.
  void AssignPicture(std::optional<IndexedPicture> cells);
  bool HasPicture() const { return hasPicture_; }
  // Flood fill: the pixels joined to (x, y) horizontally and vertically
  // that show its colour take the new colour. False when (x, y) is outside.
  bool FloodFill(int x, int y, ColourWord colour);

  // The picture in colours, as it is shown now.
  Picture Image() const;
  // The colour each index shows now, the key's last.
  using ShownColours = std::array<ColourWord, kPaletteSize + 1>;
  ShownColours Colours() const;

 private:
  // The index a colour is stored as.
  PaletteIndex IndexOf(ColourWord colour) const;
  // The colour an index shows now.
  ColourWord ColourOf(PaletteIndex index) const;

  IndexedPicture cells_;
  ColourWord background_;
  const SystemColours* system_;
  bool hasPicture_ = false;
};

}  // namespace dotora
