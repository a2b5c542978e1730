#pragma once
// Scaling a picture to a new size by area averaging: each target pixel is
// the mean of the source area it covers, so shrinking keeps every source
// pixel's share and enlarging by a whole factor gives exact blocks.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pixels/IndexedImage.h"

namespace dotora {

// Area averaging fed a source row (or pixel) at a time, in any order, so
// that a picture of any size is averaged in the memory of its result. The
// sums are whole numbers, so the result never depends on the order.
class AreaAverager {
 public:
  AreaAverager(int sourceWidth, int sourceHeight, int width, int height);
  // Adds source row y: sourceWidth colour words.
  void AddRow(int y, const ColourWord* row);
  // Adds `count` pixels of source row y, at columns first, first + step,
  // ...: one pass of an interlaced picture's row.
  void AddRowPart(int y, int first, int step, const ColourWord* colours, int count);
  // Adds one source pixel; every pixel is added once, by row, part or alone.
  void AddPixel(int x, int y, ColourWord colour);
  Picture Result() const;

 private:
  struct Share {
    int target;
    std::int64_t weight;
  };
  // The targets a source index covers along an axis, with its weight in each.
  static void SharesOf(int index, int sourceLength, int targetLength, std::vector<Share>& out);
  void AddAcross(int y);
  void AddColumns(int first, int step, const ColourWord* colours, int count);

  int sourceWidth_, sourceHeight_, width_, height_;
  std::vector<std::array<std::int64_t, 3>> sums_;    // width x height
  std::vector<std::array<std::int64_t, 3>> across_;  // one row of the target's width
  std::vector<Share> columnShares_, rowShares_;
};

Picture ScaleAreaAverage(const Picture& source, int width, int height);

// A decoder's rows, kept as its caller asked: their area average at `side`
// a side as they come, or, for a side of 0, the whole picture. Either way
// the decoder needs no picture of its own.
class DecodedRows {
 public:
  DecodedRows(int width, int height, int side, ColourWord fill);
  void AddRow(int y, const ColourWord* row);
  Picture Result();

 private:
  std::optional<AreaAverager> averager_;  // none for the whole picture
  Picture whole_;
};

}  // namespace dotora
