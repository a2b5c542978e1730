/*
 * Rasterises vector shapes onto a picture by testing sample points. Outlines become point paths,
 * and strokes are cut into dashes and then into one quadrilateral per segment. Fills and strokes
 * both end in Cover, which applies the placement, counts the samples of each pixel inside the
 * polygons and blends the colour by that share. Placement and smoothing are read at that moment,
 * so they must be set before the drawing they should affect. SetPixel bypasses all of this and
 * takes picture coordinates.
 */
#include "image/pixels/Sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dotora {

namespace {
constexpr int kSamplesPerSide = 4;

// Nonzero winding: the point is inside when the polygon winds around it.
bool Inside(const Path& polygon, double x, double y) {
  int winding = 0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const PointF& a = polygon[i];
    const PointF& b = polygon[(i + 1) % n];
    const double cross = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    // The half-open test on y counts a vertex shared by two edges once and horizontal edges not at
    // all, so a sample level with a vertex is not miscounted.
    if (a.y <= y) {
      if (b.y > y && cross > 0) ++winding;
    } else if (b.y <= y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

int Channel(int source, int destination, double coverage) {
  // With 4 of 16 samples hit, level 0 over 255 gives 255 * 0.75 = 191.25, rounded to 191.
  return static_cast<int>(std::lround(source * coverage + destination * (1 - coverage)));
}

ColourWord Blend(ColourWord source, ColourWord destination, double coverage) {
  return MakeColour(Channel(RedOf(source), RedOf(destination), coverage),
                    Channel(GreenOf(source), GreenOf(destination), coverage),
                    Channel(BlueOf(source), BlueOf(destination), coverage));
}

// A quadrilateral around the segment a-b, `half` to each side and `extend`
// beyond each end.
Path SegmentBody(PointF a, PointF b, double half, double extend) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // A zero-length segment has no direction to divide by, so it becomes an upright square of the
  // pen's width.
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
  // Slot, remaining length and on state carry across corners, so the pattern does not restart at
  // each vertex. At width 2 the dashed pattern runs 8 pixels on, 4 off.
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
      // The tolerance ends a slot despite rounding left by the subtractions, which would otherwise
      // add a sliver of a step.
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

// Turns about the origin first and shifts after; since rows grow downward, positive degrees turn
// clockwise on screen.
PointF Sketch::Place(PointF p) const { return {p.x * cos_ - p.y * sin_ + dx_, p.x * sin_ + p.y * cos_ + dy_}; }

// A sample counts once however many polygons hold it, so the overlapping bodies of one stroke do
// not blend twice at the joints.
void Sketch::Cover(const std::vector<Path>& polygons, ColourWord colour) {
  std::vector<Path> placed;
  double minX = picture_.width, minY = picture_.height, maxX = 0, maxY = 0;
  for (const Path& polygon : polygons) {
    Path out;
    for (const PointF& p : polygon) {
      const PointF q = Place(p);
      minX = std::min(minX, q.x);
      minY = std::min(minY, q.y);
      maxX = std::max(maxX, q.x);
      maxY = std::max(maxY, q.y);
      out.push_back(q);
    }
    if (out.size() >= 3) placed.push_back(std::move(out));
  }
  if (placed.empty()) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(minX))), y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(picture_.width - 1, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(picture_.height - 1, static_cast<int>(std::ceil(maxY)));
  const int side = smooth_ ? kSamplesPerSide : 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
          // Samples sit at the centres of equal sub-squares: 0.125, 0.375, 0.625 and 0.875 when
          // smooth, otherwise the pixel's centre.
          const double sx = x + (i + 0.5) / side, sy = y + (j + 0.5) / side;
          for (const Path& polygon : placed) {
            if (Inside(polygon, sx, sy)) {
              ++hits;
              break;
            }
          }
        }
      }
      if (hits > 0) picture_.At(x, y) = Blend(colour, picture_.At(x, y), static_cast<double>(hits) / (side * side));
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
    // Each body reaches half a width past both ends, which closes the notches at corners. It also
    // narrows dash gaps: at width 2 a gap of 4 shows as 2.
    for (size_t i = 0; i + 1 < piece.size(); ++i) bodies.push_back(SegmentBody(piece[i], piece[i + 1], half, half));
  }
  Cover(bodies, pen.colour);
}

void Sketch::DrawPolygon(const Path& points, const Pen& pen, const ColourWord* fill) {
  // The fill goes first because the border is centred on the edge and its inner half must cover
  // the fill.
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
  // One step per 5 degrees, but at least 8: a full turn gets 72, a 20-degree arc 8.
  const int steps = std::max(8, static_cast<int>(std::abs(spanDegrees) / 5));
  Path path;
  for (int i = 0; i <= steps; ++i) {
    // A full turn ends where it began, so the repeated point is left out; closing the path joins
    // the ends.
    if (std::abs(spanDegrees) >= 360 && i == steps) break;
    const double a = (startDegrees + spanDegrees * i / steps) * std::numbers::pi / 180;
    path.push_back({x + w / 2 + w / 2 * std::cos(a), y + h / 2 - h / 2 * std::sin(a)});
  }
  return path;
}

void Sketch::AppendCurve(Path& path, PointF c1, PointF c2, PointF end) {
  // A copy, since push_back below may move the path's storage. The path must already hold its
  // start point.
  const PointF start = path.back();
  constexpr int kSteps = 24;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, u = 1 - t;
    path.push_back({u * u * u * start.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * end.x,
                    u * u * u * start.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * end.y});
  }
}

}  // namespace dotora
