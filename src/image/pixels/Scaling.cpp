#include "image/pixels/Scaling.h"

#include <algorithm>
#include <array>

namespace dotora {

namespace {
// The source pixels one target pixel covers along an axis. The target pixel
// t covers [t * s, (t + 1) * s) in units where one source pixel is
// targetLength long; Weight gives each source pixel's share of it.
struct Span {
  std::int64_t begin = 0, end = 0;
  int first = 0, last = 0;  // source indices, inclusive
  std::int64_t unit = 1;    // the target length

  Span(int t, int sourceLength, int targetLength)
      : begin(static_cast<std::int64_t>(t) * sourceLength),
        end(begin + sourceLength),
        first(static_cast<int>(begin / targetLength)),
        last(static_cast<int>((end - 1) / targetLength)),
        unit(targetLength) {}
  std::int64_t Weight(int i) const { return std::min(end, (i + 1) * unit) - std::max(begin, i * unit); }
};

std::vector<Span> Spans(int sourceLength, int targetLength) {
  std::vector<Span> spans;
  spans.reserve(static_cast<size_t>(targetLength));
  for (int t = 0; t < targetLength; ++t) spans.emplace_back(t, sourceLength, targetLength);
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
    for (int y = rowSpan.first; y <= rowSpan.last; ++y) {
      const std::int64_t rowWeight = rowSpan.Weight(y);
      for (int x = 0; x < width; ++x) {
        std::array<std::int64_t, 3> sum{};
        const Span& span = columns[x];
        for (int i = span.first; i <= span.last; ++i) {
          const ColourWord c = source.At(i, y);
          const std::int64_t weight = span.Weight(i);
          sum[0] += RedOf(c) * weight;
          sum[1] += GreenOf(c) * weight;
          sum[2] += BlueOf(c) * weight;
        }
        across[x] = sum;
      }
      for (int x = 0; x < width; ++x)
        for (int ch = 0; ch < 3; ++ch) sums[x][ch] += across[x][ch] * rowWeight;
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
