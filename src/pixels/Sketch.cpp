#include "pixels/Sketch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace dotora {

namespace {
constexpr int kSamplesPerSide = 4;

// The samples a cover marks, over the whole pixels its polygons can reach:
// one byte a sample, `wide` samples a row, from sample (left, top).
struct SampleMask {
  int left = 0, top = 0, wide = 0, high = 0;
  std::vector<std::uint8_t> covered;
  void MarkSpan(int sy, int first, int last) {
    first = std::max(first, left);
    last = std::min(last, left + wide - 1);
    if (first > last || sy < top || sy >= top + high) return;
    std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(sy - top) * wide + (first - left), last - first + 1, 1);
  }
};

// How many of a pixel's `side` samples along one row are marked: four at a
// time as the bytes of one word, whose product with 0x01010101 gathers
// their sum (at most 4) in its top byte.
int MarkedIn(const std::uint8_t* samples, int side) {
  if (side == 4) {
    std::uint32_t word;
    std::memcpy(&word, samples, sizeof word);
    return static_cast<int>((word * 0x01010101u) >> 24);
  }
  int marked = 0;
  for (int i = 0; i < side; ++i) marked += samples[i];
  return marked;
}

// Marks the samples of rows sy0 ... sy1 that the polygon holds, by the
// nonzero winding rule: along each row of sample centres, the edges it
// crosses are sorted and the spans where the winding is not zero marked.
void MarkRows(const Path& polygon, int side, int sy0, int sy1, int samplesWide, SampleMask& mask) {
  struct Crossing {
    double x;
    int direction;
  };
  std::vector<Crossing> crossings;
  const size_t n = polygon.size();
  for (int sy = sy0; sy <= sy1; ++sy) {
    const double y = (sy + 0.5) / side;
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      const PointF& a = polygon[i];
      const PointF& b = polygon[(i + 1) % n];
      if ((a.y <= y) == (b.y <= y)) continue;
      const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      crossings.push_back({x, b.y > a.y ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].direction;
      if (winding == 0) continue;
      // Samples whose centre lies between the two crossings.
      const int first = std::max(0, static_cast<int>(std::ceil(crossings[i].x * side - 0.5)));
      const int last = std::min(samplesWide - 1, static_cast<int>(std::ceil(crossings[i + 1].x * side - 0.5)) - 1);
      mask.MarkSpan(sy, first, last);
    }
  }
}

// A channel `hits` of `samples` covered: the source's share and the
// destination's, rounded to the nearest level, halves up. In whole numbers,
// so that every build draws the same buttons.
int Channel(int source, int destination, int hits, int samples) {
  const int sum = source * hits + destination * (samples - hits);
  return (2 * sum + samples) / (2 * samples);
}

ColourWord Blend(ColourWord source, ColourWord destination, int hits, int samples) {
  return MakeColour(Channel(RedOf(source), RedOf(destination), hits, samples),
                    Channel(GreenOf(source), GreenOf(destination), hits, samples),
                    Channel(BlueOf(source), BlueOf(destination), hits, samples));
}

// A quadrilateral around the segment a-b, `half` to each side and `extend`
// beyond each end.
Path SegmentBody(PointF a, PointF b, double half, double extend) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0) {
    return {{a.x - half, a.y - half}, {a.x + half, a.y - half}, {a.x + half, a.y + half}, {a.x - half, a.y + half}};
  }
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  const double nx = -uy * half, ny = ux * half;
  const PointF s{a.x - ux * extend, a.y - uy * extend}, e{b.x + ux * extend, b.y + uy * extend};
  return {{s.x + nx, s.y + ny}, {e.x + nx, e.y + ny}, {e.x - nx, e.y - ny}, {s.x - nx, s.y - ny}};
}

// The on and off lengths of a dash pattern, in pen widths.
std::vector<double> DashPattern(Dash dash) {
  switch (dash) {
    case Dash::Dashed:
      return {4, 2};
    case Dash::Dotted:
      return {1, 2};
    case Dash::Solid:
      break;
  }
  return {};
}

// The drawn pieces of a path under a dash pattern.
std::vector<Path> DashPieces(const Path& path, const std::vector<double>& pattern, double unit) {
  std::vector<Path> pieces;
  if (pattern.empty()) {
    pieces.push_back(path);
    return pieces;
  }
  size_t slot = 0;
  double left = pattern[0] * unit;
  bool on = true;
  Path current{path.front()};
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    PointF a = path[i];
    const PointF b = path[i + 1];
    double remaining = std::hypot(b.x - a.x, b.y - a.y);
    while (remaining > 0) {
      const double step = std::min(left, remaining);
      const double t = step / remaining;
      const PointF next{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      if (on) current.push_back(next);
      a = next;
      remaining -= step;
      left -= step;
      if (left <= 1e-9) {
        if (on && current.size() > 1) pieces.push_back(current);
        on = !on;
        slot = (slot + 1) % pattern.size();
        left = pattern[slot] * unit;
        current = {a};
      }
    }
  }
  if (on && current.size() > 1) pieces.push_back(current);
  return pieces;
}
}  // namespace

Sketch::Sketch(int width, int height, ColourWord background) : picture_(width, height, background) {}

void Sketch::SetPlacement(double dx, double dy, double degrees) {
  dx_ = dx;
  dy_ = dy;
  const double radians = degrees * std::numbers::pi / 180;
  cos_ = std::cos(radians);
  sin_ = std::sin(radians);
}

PointF Sketch::Place(PointF p) const { return {p.x * cos_ - p.y * sin_ + dx_, p.x * sin_ + p.y * cos_ + dy_}; }

void Sketch::Cover(const std::vector<Path>& polygons, ColourWord colour) {
  // The polygons are placed and bounded first; each then marks the samples
  // it holds, looking only inside its own bounds, in one mask over the
  // pixels they reach together; the union is then blended once.
  const int side = smooth_ ? kSamplesPerSide : 1;
  const int samplesWide = picture_.width * side, samplesHigh = picture_.height * side;
  struct Placed {
    Path points;
    int sy0, sy1;
  };
  std::vector<Placed> placed;
  int x0 = picture_.width, y0 = picture_.height, x1 = -1, y1 = -1;
  for (const Path& polygon : polygons) {
    if (polygon.size() < 3) continue;
    Path points;
    points.reserve(polygon.size());
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const PointF& p : polygon) {
      const PointF q = Place(p);
      minX = std::min(minX, q.x);
      minY = std::min(minY, q.y);
      maxX = std::max(maxX, q.x);
      maxY = std::max(maxY, q.y);
      points.push_back(q);
    }
    const int sx0 = std::max(0, static_cast<int>(std::floor(minX * side)));
    const int sy0 = std::max(0, static_cast<int>(std::floor(minY * side)));
    const int sx1 = std::min(samplesWide - 1, static_cast<int>(std::ceil(maxX * side)));
    const int sy1 = std::min(samplesHigh - 1, static_cast<int>(std::ceil(maxY * side)));
    placed.push_back({std::move(points), sy0, sy1});
    x0 = std::min(x0, sx0 / side);
    y0 = std::min(y0, sy0 / side);
    x1 = std::max(x1, sx1 / side);
    y1 = std::max(y1, sy1 / side);
  }
  if (x1 < x0 || y1 < y0) return;
  SampleMask mask{x0 * side, y0 * side, (x1 - x0 + 1) * side, (y1 - y0 + 1) * side, {}};
  mask.covered.assign(static_cast<size_t>(mask.wide) * static_cast<size_t>(mask.high), 0);
  for (const Placed& polygon : placed) MarkRows(polygon.points, side, polygon.sy0, polygon.sy1, samplesWide, mask);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int j = 0; j < side; ++j) {
        hits += MarkedIn(mask.covered.data() + static_cast<size_t>((y - y0) * side + j) * mask.wide + (x - x0) * side,
                         side);
      }
      if (hits > 0) picture_.At(x, y) = Blend(colour, picture_.At(x, y), hits, side * side);
    }
  }
}

void Sketch::FillPolygon(const Path& points, ColourWord colour) { Cover({points}, colour); }

void Sketch::StrokePath(const Path& points, const Pen& pen, bool closed) {
  if (points.empty()) return;
  Path path = points;
  if (closed) path.push_back(points.front());
  const double width = std::max(pen.width, 1.0);
  const double half = width / 2;
  std::vector<Path> bodies;
  for (const Path& piece : DashPieces(path, DashPattern(pen.dash), width)) {
    for (size_t i = 0; i + 1 < piece.size(); ++i) bodies.push_back(SegmentBody(piece[i], piece[i + 1], half, half));
  }
  Cover(bodies, pen.colour);
}

void Sketch::DrawPolygon(const Path& points, const Pen& pen, const ColourWord* fill) {
  if (fill != nullptr) FillPolygon(points, *fill);
  StrokePath(points, pen, true);
}

void Sketch::DrawRect(double x, double y, double w, double h, const Pen& pen, const ColourWord* fill) {
  DrawPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, pen, fill);
}

void Sketch::DrawEllipse(double x, double y, double w, double h, const Pen& pen, const ColourWord* fill) {
  DrawPolygon(Ellipse(x, y, w, h), pen, fill);
}

void Sketch::DrawLine(PointF from, PointF to, const Pen& pen) { StrokePath({from, to}, pen, false); }

void Sketch::SetPixel(int x, int y, ColourWord colour) {
  if (picture_.Contains(x, y)) picture_.At(x, y) = colour;
}

Path Sketch::Ellipse(double x, double y, double w, double h) { return Arc(x, y, w, h, 0, 360); }

Path Sketch::Arc(double x, double y, double w, double h, double startDegrees, double spanDegrees) {
  const int steps = std::max(8, static_cast<int>(std::abs(spanDegrees) / 5));
  Path path;
  for (int i = 0; i <= steps; ++i) {
    if (std::abs(spanDegrees) >= 360 && i == steps) break;
    const double a = (startDegrees + spanDegrees * i / steps) * std::numbers::pi / 180;
    path.push_back({x + w / 2 + w / 2 * std::cos(a), y + h / 2 - h / 2 * std::sin(a)});
  }
  return path;
}

void Sketch::AppendCurve(Path& path, PointF c1, PointF c2, PointF end) {
  const PointF start = path.back();
  constexpr int kSteps = 24;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, u = 1 - t;
    path.push_back({u * u * u * start.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * end.x,
                    u * u * u * start.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * end.y});
  }
}

}  // namespace dotora
