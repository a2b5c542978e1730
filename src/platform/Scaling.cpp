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
  // Horizontal pass into per-row channel sums, then the vertical pass.
  std::vector<std::array<std::int64_t, 3>> rowSums(static_cast<size_t>(source.height) * width);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::array<std::int64_t, 3> sum{};
      const Span& span = columns[x];
      for (size_t k = 0; k < span.weights.size(); ++k) {
        const ColourWord c = source.At(span.first + static_cast<int>(k), y);
        sum[0] += RedOf(c) * span.weights[k];
        sum[1] += GreenOf(c) * span.weights[k];
        sum[2] += BlueOf(c) * span.weights[k];
      }
      rowSums[static_cast<size_t>(y) * width + x] = sum;
    }
  }
  const std::int64_t total = static_cast<std::int64_t>(source.width) * source.height;
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[y];
    for (int x = 0; x < width; ++x) {
      std::array<std::int64_t, 3> sum{};
      for (size_t k = 0; k < span.weights.size(); ++k) {
        const auto& r = rowSums[static_cast<size_t>(span.first + static_cast<int>(k)) * width + x];
        for (int ch = 0; ch < 3; ++ch) sum[ch] += r[ch] * span.weights[k];
      }
      // Rounded to the nearest level.
      auto level = [&](int ch) { return static_cast<int>((sum[ch] * 2 + total) / (2 * total)); };
      out.At(x, y) = MakeColour(level(0), level(1), level(2));
    }
  }
  return out;
}

}  // namespace dotora
