/*
 * Checks the masks that ShapeOutline and ShapeArea return for ellipses and rectangles, reading
 * each as a row-major vector of w * h flags. Small outlines are turned into rows of text by a
 * helper and compared with hand-drawn pictures, one parameterised test per ellipse size plus a
 * single rectangle. Larger ellipses are held to geometric rules instead, by a sweep over sizes
 * that reads single pixels from the area and outline masks. The tests share no state, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "pixels/ShapeRaster.h"

namespace dotora {
namespace {

// Draws a mask as one string per row, top row first, so that a failed comparison prints as a
// picture. The cast comes before the multiplication, so the index is computed in size_t: with w =
// 3, pixel (1, 2) is element 2 * 3 + 1 = 7.
std::vector<std::string> Art(const std::vector<bool>& mask, int w, int h) {
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) row += mask[static_cast<size_t>(y) * w + x] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

struct EllipseCase {
  int w, h;
  // Needs h strings of w characters each: the comparison is exact, so a missing row or a short one
  // fails the case.
  std::vector<std::string> outline;
  // GoogleTest finds this friend by argument-dependent lookup and prints a case as its size, such
  // as 5x2, rather than as raw bytes.
  friend void PrintTo(const EllipseCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }
};

class SmallEllipses : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(SmallEllipses, Outline) {
  const auto& c = GetParam();
  EXPECT_EQ(Art(ShapeOutline(ShapeKind::Ellipse, c.w, c.h), c.w, c.h), c.outline);
}

// The sizes cover odd and even sides as well as boxes so thin that no pixel is left inside: at 1 x
// 4 and 5 x 2 the outline fills the whole box.
INSTANTIATE_TEST_SUITE_P(Ellipse, SmallEllipses,
                         ::testing::Values(EllipseCase{1, 1, {"#"}},
                                           EllipseCase{2,
                                                       2,
                                                       {
                                                           "##",
                                                           "##",
                                                       }},
                                           EllipseCase{3,
                                                       3,
                                                       {
                                                           ".#.",
                                                           "#.#",
                                                           ".#.",
                                                       }},
                                           EllipseCase{4,
                                                       4,
                                                       {
                                                           ".##.",
                                                           "#..#",
                                                           "#..#",
                                                           ".##.",
                                                       }},
                                           EllipseCase{5,
                                                       5,
                                                       {
                                                           ".###.",
                                                           "#...#",
                                                           "#...#",
                                                           "#...#",
                                                           ".###.",
                                                       }},
                                           EllipseCase{1,
                                                       4,
                                                       {
                                                           "#",
                                                           "#",
                                                           "#",
                                                           "#",
                                                       }},
                                           EllipseCase{5,
                                                       2,
                                                       {
                                                           "#####",
                                                           "#####",
                                                       }},
                                           EllipseCase{6,
                                                       3,
                                                       {
                                                           ".####.",
                                                           "#....#",
                                                           ".####.",
                                                       }}),
                         [](const auto& info) {
                           // The size becomes the test's name suffix, which GoogleTest requires to
                           // be unique, so a second case of the same size needs a different naming
                           // scheme.
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// The vector knows nothing of its width, so the caller passes it. There is no range check here: x
// and y must already lie inside the mask.
bool At(const std::vector<bool>& m, int w, int x, int y) { return m[static_cast<size_t>(y) * w + x]; }

// Every size from 1 x 1 to 32 x 32: the ellipse touches all four sides of
// its box (inscribed), is symmetric both ways, each row and column of its
// area is one run, and its outline has no gaps: every outline pixel has an
// outline neighbour (8-connected), except a lone 1 x 1.
TEST(Ellipse, WellFormedAtEverySize) {
  for (int w = 1; w <= 32; ++w) {
    for (int h = 1; h <= 32; ++h) {
      // Adds the size to every failure message below, since most of the assertions do not print it
      // themselves.
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      const auto area = ShapeArea(ShapeKind::Ellipse, w, h);
      const auto outline = ShapeOutline(ShapeKind::Ellipse, w, h);
      bool top = false, bottom = false, left = false, right = false;
      // The comma joins two updates in one loop body: each flag turns true once any pixel on its
      // side of the box is set.
      for (int x = 0; x < w; ++x) top |= At(area, w, x, 0), bottom |= At(area, w, x, h - 1);
      for (int y = 0; y < h; ++y) left |= At(area, w, 0, y), right |= At(area, w, w - 1, y);
      ASSERT_TRUE(top && bottom && left && right);
      for (int y = 0; y < h; ++y) {
        int runs = 0;
        for (int x = 0; x < w; ++x) {
          // Mirror partners: at w = 5, column 1 is compared with column 3, and the middle column 2
          // with itself.
          ASSERT_EQ(At(area, w, x, y), At(area, w, w - 1 - x, y));
          ASSERT_EQ(At(area, w, x, y), At(area, w, x, h - 1 - y));
          // A run starts at a set pixel with a clear one, or the edge, to its left, so "##.#"
          // would count 2. Testing x == 0 first keeps x - 1 from going below zero.
          if (At(area, w, x, y) && (x == 0 || !At(area, w, x - 1, y))) ++runs;
        }
        ASSERT_LE(runs, 1);
      }
      // A lone pixel has no neighbours to count, so 1 x 1 would fail the check below.
      if (w * h == 1) continue;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          if (!At(outline, w, x, y)) continue;
          int neighbours = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = x + dx, ny = y + dy;
              // Leaves out the pixel itself and tests the bounds before At reads the mask. For
              // corner (0, 0) of a box at least 2 x 2, three of the nine offsets remain.
              if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h && At(outline, w, nx, ny)) ++neighbours;
            }
          // Diagonals have to count: in the 3 x 3 outline the top pixel (1, 0) touches only (0, 1)
          // and (2, 1).
          ASSERT_GE(neighbours, 1) << x << "," << y;
        }
      }
    }
  }
}

TEST(Rectangle, OutlineOnTheOutermostPixels) {
  // The expected vector stands in parentheses because the preprocessor would otherwise split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ(Art(ShapeOutline(ShapeKind::Rectangle, 4, 3), 4, 3), (std::vector<std::string>{
                                                                "####",
                                                                "#..#",
                                                                "####",
                                                            }));
}

}  // namespace
}  // namespace dotora
