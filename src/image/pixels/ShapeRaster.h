#pragma once
// Rectangles and ellipses in a box of pixels, outlined or filled. Shape
// kinds and fill styles keep the editor's numbers.
#include <vector>

#include "image/pixels/IndexedImage.h"

namespace dotora {

constexpr int kShapeRectangle = 0;
constexpr int kShapeEllipse = 2;
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;

struct ShapeSpec {
  int kind = kShapeEllipse;
  int left = 0, top = 0, width = 0, height = 0;
  PaletteIndex border = kBlackIndex;
  int fillStyle = kFillTransparent;
  PaletteIndex fill = kWhiteIndex;
};

// Which pixels of a width x height box belong to the shape: the interior
// mask (everything the filled shape covers): the whole box for a
// rectangle, the pixels of the ellipse inscribed in the box otherwise.
std::vector<bool> ShapeArea(int kind, int width, int height);
// The outline: pixels of the area with a 4-neighbour outside it.
std::vector<bool> ShapeOutline(int kind, int width, int height);

// Draws the shape over the image: 1-pixel border, interior filled when
// the fill style is solid, otherwise left as it was.
void DrawShape(IndexedImage& image, const ShapeSpec& shape);

}  // namespace dotora
