#include "platform/Scaling.h"

#include <algorithm>
#include <array>

namespace dotora {

namespace {
// For each target index along one axis, the source indices it covers and
// their weights (the covered length, in units of 1 / (target length)).
struct Span {
  int first = 0;
  std::vector<std::int64_t> weights;
};

std::vector<Span> Spans(int sourceLength, int targetLength) {
  std::vector<Span> spans(static_cast<size_t>(targetLength));
  for (int t = 0; t < targetLength; ++t) {
    // The target pixel covers [t * s, (t + 1) * s) in units where one
    // source pixel is targetLength long.
    const std::int64_t begin = static_cast<std::int64_t>(t) * sourceLength;
    const std::int64_t end = begin + sourceLength;
    Span& span = spans[t];
    span.first = static_cast<int>(begin / targetLength);
    for (std::int64_t i = span.first; i * targetLength < end; ++i) {
      const std::int64_t lo = std::max(begin, i * targetLength), hi = std::min(end, (i + 1) * targetLength);
      span.weights.push_back(hi - lo);
    }
  }
  return spans;
}
}  // namespace

Picture ScaleAreaAverage(const Picture& source, int width, int height) {
  Picture out(width, height, kWhite);
  if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return out;
  const auto columns = Spans(source.width, width);
  const auto rows = Spans(source.height, height);
  const std::int64_t total = static_cast<std::int64_t>(source.width) * source.height;
  // One target row at a time: each source row it covers is summed across
  // into the target columns and added with its weight, so memory stays at
  // one row of sums whatever the source's size.
  std::vector<std::array<std::int64_t, 3>> across(static_cast<size_t>(width));
  std::vector<std::array<std::int64_t, 3>> sums(static_cast<size_t>(width));
  for (int ty = 0; ty < height; ++ty) {
    std::fill(sums.begin(), sums.end(), std::array<std::int64_t, 3>{});
    const Span& rowSpan = rows[ty];
    for (size_t k = 0; k < rowSpan.weights.size(); ++k) {
      const int y = rowSpan.first + static_cast<int>(k);
      for (int x = 0; x < width; ++x) {
        std::array<std::int64_t, 3> sum{};
        const Span& span = columns[x];
        for (size_t i = 0; i < span.weights.size(); ++i) {
          const ColourWord c = source.At(span.first + static_cast<int>(i), y);
          sum[0] += RedOf(c) * span.weights[i];
          sum[1] += GreenOf(c) * span.weights[i];
          sum[2] += BlueOf(c) * span.weights[i];
        }
        across[x] = sum;
      }
      for (int x = 0; x < width; ++x)
        for (int ch = 0; ch < 3; ++ch) sums[x][ch] += across[x][ch] * rowSpan.weights[k];
    }
    for (int x = 0; x < width; ++x) {
      // Rounded to the nearest level.
      auto level = [&](int ch) { return static_cast<int>((sums[x][ch] * 2 + total) / (2 * total)); };
      out.At(x, ty) = MakeColour(level(0), level(1), level(2));
    }
  }
  return out;
}

}  // namespace dotora
