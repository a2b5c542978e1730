#pragma once
// Rectangles and ellipses in a box of pixels, outlined or filled. Shape
// kinds and fill styles keep the editor's numbers.
#include <cstdint>
#include <vector>

#include "pixels/IndexedImage.h"

namespace dotora {

enum class ShapeKind : std::uint8_t { Rectangle = 0, Ellipse = 2 };
// Solid: the interior takes the fill; transparent: it keeps what it shows.
enum class FillStyle : std::uint8_t { Solid = 0, Transparent = 1 };

struct ShapeSpec {
  ShapeKind kind = ShapeKind::Ellipse;
  int left = 0, top = 0, width = 0, height = 0;
  PaletteIndex border = kBlackIndex;
  FillStyle fillStyle = FillStyle::Transparent;
  PaletteIndex fill = kWhiteIndex;
};

// Which pixels of a width x height box belong to the shape: the interior
// mask (everything the filled shape covers): the whole box for a
// rectangle, the pixels of the ellipse inscribed in the box otherwise.
std::vector<bool> ShapeArea(ShapeKind kind, int width, int height);
// The outline: pixels of the area with a 4-neighbour outside it.
std::vector<bool> ShapeOutline(ShapeKind kind, int width, int height);

// Draws the shape over the image: 1-pixel border, interior filled when
// the fill style is solid, otherwise left as it was.
void DrawShape(IndexedImage& image, const ShapeSpec& shape);

}  // namespace dotora
