#include "pixels/Scaling.h"

#include <algorithm>

namespace dotora {

// Along an axis, source pixel i covers [i * T, (i + 1) * T) and target
// pixel t covers [t * S, (t + 1) * S), where S and T are the source and
// target lengths: both then span the same S * T units.
void AreaAverager::SharesOf(int index, int sourceLength, int targetLength, std::vector<Share>& out) {
  out.clear();
  const std::int64_t begin = static_cast<std::int64_t>(index) * targetLength, end = begin + targetLength;
  const int first = static_cast<int>(begin / sourceLength);
  const int last = static_cast<int>((end - 1) / sourceLength);
  for (int t = first; t <= last; ++t) {
    const std::int64_t tBegin = static_cast<std::int64_t>(t) * sourceLength, tEnd = tBegin + sourceLength;
    out.push_back({t, std::min(end, tEnd) - std::max(begin, tBegin)});
  }
}

AreaAverager::AreaAverager(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      width_(width),
      height_(height),
      sums_(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0)),
      across_(static_cast<size_t>(std::max(width, 0))) {}

void AreaAverager::AddAcross(int y) {
  SharesOf(y, sourceHeight_, height_, rowShares_);
  for (const Share& row : rowShares_) {
    std::array<std::int64_t, 3>* target = &sums_[static_cast<size_t>(row.target) * width_];
    for (int x = 0; x < width_; ++x)
      for (int ch = 0; ch < 3; ++ch) target[x][ch] += across_[x][ch] * row.weight;
  }
}

// Adds the columns' colours, weighted by their share of each target
// column, to across_. When shrinking, a source column reaches at most two
// target columns: the columns wholly inside one target are summed first
// and weighted once, and only a column across a boundary is split. This
// runs for every pixel of every picture.
void AreaAverager::AddColumns(int first, int step, const ColourWord* colours, int count) {
  if (width_ > sourceWidth_) {
    for (int i = 0; i < count; ++i) {
      const ColourWord c = colours[i];
      SharesOf(first + i * step, sourceWidth_, width_, columnShares_);
      for (const Share& column : columnShares_) {
        auto& sum = across_[column.target];
        sum[0] += RedOf(c) * column.weight;
        sum[1] += GreenOf(c) * column.weight;
        sum[2] += BlueOf(c) * column.weight;
      }
    }
    return;
  }
  const std::int64_t span = width_;  // each source column covers width_ units
  const std::int64_t advance = span * step;
  std::int64_t begin = static_cast<std::int64_t>(first) * span;
  int target = static_cast<int>(begin / sourceWidth_);
  std::int64_t targetEnd = static_cast<std::int64_t>(target + 1) * sourceWidth_;
  int i = 0;
  while (i < count) {
    while (begin >= targetEnd) {
      ++target;
      targetEnd += sourceWidth_;
    }
    auto& sum = across_[static_cast<size_t>(target)];
    // The columns from i on that end inside this target.
    const std::int64_t whole =
        begin + span <= targetEnd ? std::min<std::int64_t>(count - i, (targetEnd - span - begin) / advance + 1) : 0;
    std::int64_t red = 0, green = 0, blue = 0;
    for (const ColourWord* c = colours + i; c != colours + i + whole; ++c) {
      red += RedOf(*c);
      green += GreenOf(*c);
      blue += BlueOf(*c);
    }
    sum[0] += red * span;
    sum[1] += green * span;
    sum[2] += blue * span;
    i += static_cast<int>(whole);
    begin += whole * advance;
    if (i == count || begin >= targetEnd) continue;
    // Column i starts in this target and ends in the next.
    const ColourWord c = colours[i];
    const std::int64_t here = targetEnd - begin, next = begin + span - targetEnd;
    auto& following = across_[static_cast<size_t>(target) + 1];
    sum[0] += RedOf(c) * here;
    sum[1] += GreenOf(c) * here;
    sum[2] += BlueOf(c) * here;
    following[0] += RedOf(c) * next;
    following[1] += GreenOf(c) * next;
    following[2] += BlueOf(c) * next;
    ++i;
    begin += advance;
  }
}

void AreaAverager::AddRow(int y, const ColourWord* row) { AddRowPart(y, 0, 1, row, sourceWidth_); }

void AreaAverager::AddRowPart(int y, int first, int step, const ColourWord* colours, int count) {
  if (y < 0 || y >= sourceHeight_ || width_ <= 0 || height_ <= 0 || first < 0 || step <= 0 || count <= 0) return;
  if (first >= sourceWidth_) return;
  // Columns past the picture's width are left out.
  count = std::min(count, (sourceWidth_ - 1 - first) / step + 1);
  std::fill(across_.begin(), across_.end(), std::array<std::int64_t, 3>{});
  AddColumns(first, step, colours, count);
  AddAcross(y);
}

void AreaAverager::AddPixel(int x, int y, ColourWord colour) {
  if (x < 0 || y < 0 || x >= sourceWidth_ || y >= sourceHeight_ || width_ <= 0 || height_ <= 0) return;
  SharesOf(x, sourceWidth_, width_, columnShares_);
  SharesOf(y, sourceHeight_, height_, rowShares_);
  for (const Share& row : rowShares_) {
    for (const Share& column : columnShares_) {
      auto& sum = sums_[static_cast<size_t>(row.target) * width_ + column.target];
      const std::int64_t weight = row.weight * column.weight;
      sum[0] += RedOf(colour) * weight;
      sum[1] += GreenOf(colour) * weight;
      sum[2] += BlueOf(colour) * weight;
    }
  }
}

Picture AreaAverager::Result() const {
  Picture out(std::max(width_, 0), std::max(height_, 0), kWhite);
  if (sourceWidth_ <= 0 || sourceHeight_ <= 0 || width_ <= 0 || height_ <= 0) return out;
  const std::int64_t total = static_cast<std::int64_t>(sourceWidth_) * sourceHeight_;
  for (int i = 0; i < width_ * height_; ++i) {
    // Rounded to the nearest level.
    auto level = [&](int ch) { return static_cast<int>((sums_[i][ch] * 2 + total) / (2 * total)); };
    out.pixels[static_cast<size_t>(i)] = MakeColour(level(0), level(1), level(2));
  }
  return out;
}

Picture ScaleAreaAverage(const Picture& source, int width, int height) {
  AreaAverager averager(source.width, source.height, width, height);
  for (int y = 0; y < source.height; ++y) averager.AddRow(y, &source.pixels[static_cast<size_t>(y) * source.width]);
  return averager.Result();
}

DecodedRows::DecodedRows(int width, int height, int side, ColourWord fill) {
  if (side > 0) {
    averager_.emplace(width, height, side, side);
  } else {
    whole_ = Picture(width, height, fill);
  }
}

void DecodedRows::AddRow(int y, const ColourWord* row) {
  if (averager_) {
    averager_->AddRow(y, row);
    return;
  }
  std::copy(row, row + whole_.width, whole_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * whole_.width);
}

Picture DecodedRows::Result() { return averager_ ? averager_->Result() : std::move(whole_); }

}  // namespace dotora
