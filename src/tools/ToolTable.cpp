#include "tools/ToolTable.h"

#include <array>

namespace dotora {

namespace {
constexpr std::array<ToolSpec, kToolCount> kTools = {{
    // press keeps undo, press fills, drag shows, shape, fill, release commits
    {true, false, DragShows::PencilCells, kShapeRectangle, kFillTransparent, ReleaseCommits::Nothing},  // pencil
    {false, false, DragShows::Outline, kShapeRectangle, kFillTransparent, ReleaseCommits::Nothing},     // marquee
    {false, false, DragShows::RubberBand, kShapeRectangle, kFillTransparent, ReleaseCommits::Line},     // line
    {false, true, DragShows::Nothing, kShapeRectangle, kFillTransparent, ReleaseCommits::Nothing},      // fill
    {false, false, DragShows::Outline, kShapeRectangle, kFillTransparent, ReleaseCommits::Shape},       // rectangle
    {false, false, DragShows::Outline, kShapeRectangle, kFillSolid, ReleaseCommits::Shape},      // filled rectangle
    {false, false, DragShows::Outline, kShapeEllipse, kFillTransparent, ReleaseCommits::Shape},  // ellipse
    {false, false, DragShows::Outline, kShapeEllipse, kFillSolid, ReleaseCommits::Shape},        // filled ellipse
}};
constexpr ToolSpec kNoTool{
    false, false, DragShows::Nothing, kShapeRectangle, kFillTransparent, ReleaseCommits::Nothing};
}  // namespace

const ToolSpec& ToolOf(int tool) { return tool >= 0 && tool < kToolCount ? kTools[tool] : kNoTool; }

}  // namespace dotora
