#pragma once
// The picture the user edits, as the editor keeps it: every cell holds a
// palette index or the transparent key, never a colour. Colours are
// produced when the picture is read or shown: a palette index as its
// palette colour, the key as the desktop's colour the reader gives (the
// desktop's colour may change, and the key cells follow it). The
// working image, its undo snapshot and the image before a lift or paste
// are each one of these.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pixels/Colour.h"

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
constexpr PaletteIndex kBlackIndex = 0;
constexpr PaletteIndex kWhiteIndex = 15;
using IndexedPicture = BasicPicture<PaletteIndex>;

// The colour word an index stands for: its palette colour, or the
// desktop's colour word for the key (drawn as the desktop's colour of the
// moment).
ColourWord WordOf(PaletteIndex index);
// The index a colour is stored as where a picture of colours comes in: a
// palette colour as its own index, any other as the palette colour it
// reduces to; a colour equal to `key`, the desktop's colour of the moment,
// that is no palette colour becomes the key.
PaletteIndex IndexOfColour(ColourWord colour, ColourWord key);

// A rectangle of pixels, used to tell the window what needs repainting.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  void Unite(const PixelRect& other);
};

// Rounds a fractional pixel coordinate to the nearest pixel, halves to even.
int RoundHalfEven(double v);

// The colour each index shows, the key's last, when the key shows as `key`
// (the desktop's colour of the moment).
using ShownColours = std::array<ColourWord, kPaletteSize + 1>;
ShownColours ColoursShownWith(ColourWord key);

class IndexedImage {
 public:
  // `background` fills the picture when it is cleared.
  IndexedImage(int width, int height, PaletteIndex background);

  int Width() const { return cells_.width; }
  int Height() const { return cells_.height; }
  bool Contains(int x, int y) const { return cells_.Contains(x, y); }

  // The index a pixel inside the picture holds.
  PaletteIndex At(int x, int y) const { return cells_.At(x, y); }
  // The colour a pixel shows when the key shows as `key`; -1 when (x, y)
  // lies outside the picture.
  std::int32_t ReadPixel(int x, int y, ColourWord key) const;

  // The drawing steps take an index, a palette colour's or the key's.
  // Outside the picture nothing happens.
  void SetPixel(int x, int y, PaletteIndex index);
  // A 1-pixel line; the end point (x2, y2) is not drawn.
  void Line(int x1, int y1, int x2, int y2, PaletteIndex index);
  // Every pixel of the rectangle, both corners included; fractional corners
  // go to the nearest pixel (halves to even); clipped to the picture.
  void FilledBox(double x1, double y1, double x2, double y2, PaletteIndex index);
  // Flood fill: the pixels joined to (x, y) horizontally and vertically
  // that show its colour, with the key shown as `key`, take the new index.
  // False when (x, y) is outside.
  bool FloodFill(int x, int y, PaletteIndex index, ColourWord key);
  // Fills the image with the background colour.
  void Clear();

  // Only an index draws: a colour word (or any other number) handed to a
  // drawing step would be cut to 8 bits without a word, so it does not
  // compile.
  template <typename T>
  IndexedImage(int, int, T) = delete;
  template <typename T>
  void SetPixel(int, int, T) = delete;
  template <typename T>
  void Line(int, int, int, int, T) = delete;
  template <typename T>
  void FilledBox(double, double, double, double, T) = delete;
  template <typename T>
  bool FloodFill(int, int, T, ColourWord) = delete;

  // A picture of any colours laid in, each stored as IndexOfColour says:
  // the source area lands at (x, y) scaled to w x h (nearest sample).
  void StretchCopy(const Picture& source, int x, int y, int w, int h, int sx, int sy, int sw, int sh, ColourWord key);
  void StretchCopy(const Picture& source, int x, int y, int w, int h, ColourWord key);
  // The same, one source pixel a cell; cells that land outside are cut off.
  void StretchCopy(const Picture& source, int x, int y, ColourWord key);
  // Cells laid in as they are, their first on (x, y); cells that land
  // outside are cut off.
  void LayCells(const IndexedPicture& cells, int x, int y);

  // The cells as they are now; a copy of them is unaffected by later drawing.
  const IndexedPicture& Snapshot() const { return cells_; }
  // The cells become the snapshot's; none empties the picture to its background.
  void AssignPicture(std::optional<IndexedPicture> cells);
  bool HasPicture() const { return hasPicture_; }

  // The picture in colours, with the key shown as `key`.
  Picture Image(ColourWord key) const;

 private:
  IndexedPicture cells_;
  PaletteIndex background_;
  bool hasPicture_ = false;
};

}  // namespace dotora
