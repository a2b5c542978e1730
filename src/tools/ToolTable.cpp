/*
 * Keeps the tools' behaviour as constant rows and finds a row by the tool's number, so a caller
 * reads fields instead of branching on the tool.
 */
#include "tools/ToolTable.h"

#include <array>

namespace dotora {

namespace {
// A row is found by its position alone, so the order must match the tool numbers. A field left out
// keeps its ToolSpec default: fill shows no drag and commits nothing.
constexpr std::array<ToolSpec, kToolCount> kTools = {{
    {.pressKeepsUndo = true, .drag = DragShows::PencilCells},                                      // pencil
    {.drag = DragShows::Marquee},                                                                  // marquee
    {.drag = DragShows::RubberBand, .release = ReleaseCommits::Line},                              // line
    {.pressFills = true},                                                                          // fill
    {.drag = DragShows::ShapePreview, .release = ReleaseCommits::Shape},                           // rectangle
    {.drag = DragShows::ShapePreview, .fillStyle = FillStyle::Solid, .release = ReleaseCommits::Shape},  // filled rectangle
    {.drag = DragShows::ShapePreview, .shapeKind = ShapeKind::Ellipse, .release = ReleaseCommits::Shape},  // ellipse
    {.drag = DragShows::ShapePreview,
     .shapeKind = ShapeKind::Ellipse,
     .fillStyle = FillStyle::Solid,
     .release = ReleaseCommits::Shape},  // filled ellipse
}};
constexpr ToolSpec kNoTool{};
}  // namespace

// Both results are constants of static storage, so the reference stays valid.
const ToolSpec& ToolOf(Tool tool) { return tool < kToolCount ? kTools[tool] : kNoTool; }

}  // namespace dotora
