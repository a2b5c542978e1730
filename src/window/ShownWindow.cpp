/*
 * Finds what must be repainted by building the window's look afresh from the editor's state and
 * comparing it with the look kept from the last call. Controls are compared by their properties,
 * the view and the preview pixel by pixel, and the differences are united into one rectangle. The
 * new look then replaces the kept one, so a caller that drops the result will not get that change
 * again.
 */
#include "window/ShownWindow.h"

#include <algorithm>

#include "window/ViewFrame.h"

namespace dotora {

namespace {
bool SameLook(const LiveControl& a, const LiveControl& b) {
  const ControlSpec &p = a.spec, &q = b.spec;
  return a.shown == b.shown && a.text == b.text && a.colour == b.colour && p.left == q.left && p.top == q.top &&
         p.width == q.width && p.height == q.height;
}

PixelRect AreaOf(const LiveControl& c) {
  if (!c.shown) return {};
  return {c.spec.left, c.spec.top, c.spec.left + c.spec.width, c.spec.top + c.spec.height};
}

// The pixels that differ between two pictures of one size, as a rectangle
// placed at (left, top).
PixelRect Differences(const Picture& before, const Picture& now, int left, int top) {
  // Pictures of different sizes can't be compared row by row, so the whole new picture counts as
  // changed.
  if (before.width != now.width || before.height != now.height) {
    return {left, top, left + now.width, top + now.height};
  }
  PixelRect area;
  for (int y = 0; y < now.height; ++y) {
    const ColourWord* a = before.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(now.width);
    const ColourWord* b = now.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(now.width);
    if (std::equal(a, a + now.width, b)) continue;
    // The row is known to differ, so both scans stop inside it without a bounds check.
    int first = 0, last = now.width - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    // Right and bottom are exclusive: with left 10, first 3 and last 5, the columns run from 13 to
    // 16.
    area.Unite({left + first, top + y, left + last + 1, top + y + 1});
  }
  return area;
}
}  // namespace

PixelRect ShownWindow::TakeChanges(const Editor& ed, const Platform& platform) {
  const auto layout = WindowLayout();
  std::vector<LiveControl> controls;
  controls.reserve(layout.size());
  for (const ControlSpec& spec : layout) controls.push_back(LiveControlOf(ed, platform, spec));
  Picture view;
  DrawViewFrame(ed, KeyColour(platform), view);
  Picture preview = PreviewFrame(ed.document, KeyColour(platform));

  PixelRect changed;
  if (!shownOnce_) {
    changed = {0, 0, kClientWidth, kClientHeight};
  } else {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (SameLook(controls[i], controls_[i])) continue;
      // The old place is repainted too, or a control that moved or was hidden would leave its
      // picture behind.
      changed.Unite(AreaOf(controls_[i]));
      changed.Unite(AreaOf(controls[i]));
    }
    const ControlSpec& v = ControlOf(ControlRole::View);
    changed.Unite(Differences(view_, view, v.left + kViewBorder, v.top + kViewBorder));
    const ControlSpec& p = ControlOf(ControlRole::Preview);
    changed.Unite(Differences(preview_, preview, p.left, p.top));
  }
  shownOnce_ = true;
  controls_ = std::move(controls);
  view_ = std::move(view);
  preview_ = std::move(preview);
  if (!changed.Empty()) ++revision_;
  return changed;
}

}  // namespace dotora
