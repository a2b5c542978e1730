#pragma once
// The one repaint rule: what the window showed when it was last shown,
// and the part of it whose look the editor's state has changed since, in
// the layout table's pixels. Every shell asks after each event and
// repaints only that part (nothing when nothing changed).
#include <string>
#include <vector>

#include "model/Editor.h"
#include "layout/LiveControls.h"
#include "platform/Platform.h"

namespace dotora {

class ShownWindow {
 public:
  // The part of the client area that looks different now from when this
  // was last asked (the whole window the first time); what is shown now
  // is then kept as shown. Empty when nothing changed.
  PixelRect TakeChanges(const Editor& ed, const Platform& platform);
  // Counts the changes taken: a shell can tell that it has shown the latest.
  std::uint64_t Revision() const { return revision_; }

 private:
  bool shownOnce_ = false;
  std::uint64_t revision_ = 0;
  std::vector<LiveControl> controls_;  // in layout table order
  Picture view_;                       // the view's drawing area
  Picture preview_;
};

}  // namespace dotora
