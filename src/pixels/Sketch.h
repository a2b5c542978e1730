#pragma once
// Smooth drawing on a picture for the button pictures: polygons, strokes
// of any width (solid or dashed), rectangles, ellipses, arcs and curves,
// each pixel covered in proportion (16 samples a pixel) or, with smoothing
// off, only where its centre is inside. Coordinates are fractional pixels
// with (0, 0) at the top-left corner of the first pixel.
#include <vector>

#include "pixels/IndexedImage.h"

namespace dotora {

struct PointF {
  double x = 0, y = 0;
};
using Path = std::vector<PointF>;

enum class Dash { Solid, Dashed, Dotted };

struct Pen {
  ColourWord colour = kBlack;
  double width = 1;
  Dash dash = Dash::Solid;
};

class Sketch {
 public:
  Sketch(int width, int height, ColourWord background);

  void SetSmooth(bool smooth) { smooth_ = smooth; }
  // Places later drawing: coordinates are turned by `degrees` (clockwise,
  // as the y axis points down) about the origin, then moved by (dx, dy).
  void SetPlacement(double dx, double dy, double degrees);
  void ResetPlacement() { SetPlacement(0, 0, 0); }

  void FillPolygon(const Path& points, ColourWord colour);
  // The outline of an open (or closed) path, with square ends.
  void StrokePath(const Path& points, const Pen& pen, bool closed);
  // A polygon filled, then outlined.
  void DrawPolygon(const Path& points, const Pen& pen, const ColourWord* fill);
  void DrawRect(double x, double y, double w, double h, const Pen& pen, const ColourWord* fill);
  void DrawEllipse(double x, double y, double w, double h, const Pen& pen, const ColourWord* fill);
  void DrawLine(PointF from, PointF to, const Pen& pen);
  // Straight lines along pixel edges, one pixel wide, unsmoothed.
  void SetPixel(int x, int y, ColourWord colour);

  const Picture& Result() const { return picture_; }

  // Points along shapes, for building paths.
  static Path Ellipse(double x, double y, double w, double h);
  // Counter-clockwise from `startDegrees` (0 at three o'clock) by `spanDegrees`.
  static Path Arc(double x, double y, double w, double h, double startDegrees, double spanDegrees);
  static void AppendCurve(Path& path, PointF c1, PointF c2, PointF end);

 private:
  void Cover(const std::vector<Path>& polygons, ColourWord colour);
  PointF Place(PointF p) const;

  Picture picture_;
  bool smooth_ = true;
  double dx_ = 0, dy_ = 0, cos_ = 1, sin_ = 0;
};

}  // namespace dotora
