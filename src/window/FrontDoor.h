#pragma once
// The editor's one front door: every shell hands the window's raw events
// here (a pointer press, move or release at a point of the client area,
// a key, files dropped, the close request) and shows what the core's state
// then says. The door finds the control under the pointer, keeps the
// pointer with the control a press landed on until every button is up,
// turns a point over the view into a point of its drawing area and calls
// the operation the control stands for. No shell routes an event itself.
//
// After each event the shell shows what the door is Asking() (a message,
// a yes/no question, a file dialog), one at a time, and hands each answer
// back through Answered(); while something is asked, the door takes no
// pointer, key or drop events, as a window under a modal box would not.
//
// Points are in the client area's own pixels at the display's scale the
// shell last told (96 dots an inch unless told otherwise: a toolkit that
// scales the window itself hands over points in the layout table's pixels,
// fractions included).
#include <string>
#include <vector>

#include "window/ViewPointer.h"
#include "layout/DisplayScale.h"
#include "model/Editor.h"
#include "platform/Platform.h"
#include "layout/WindowLayout.h"

namespace dotora {

struct WindowPoint {
  float x = 0, y = 0;
};

class FrontDoor {
 public:
  // The door works on the editor's state and reaches the world outside
  // through `platform`; both outlive it.
  FrontDoor(Editor& ed, Platform& platform) : ed_(ed), platform_(platform), view_(ed) {}
  FrontDoor(const FrontDoor&) = delete;
  FrontDoor& operator=(const FrontDoor&) = delete;

  Editor& editor() const { return ed_; }
  Platform& platform() const { return platform_; }
  // The window now lies on a display of this scale.
  // The display's scale now; the texts' widths, measured in the font of the
  // old scale, are measured again.
  void UseDisplayScale(DisplayScale scale) {
    scale_ = scale;
    ed_.textWidths.clear();
  }

  // `button` is 1 (left), 2 (right) or 4 (middle); `heldButtons` and
  // `heldAfter` are sums of these; `shift` is the sum of 1 (Shift), 2 (Ctrl)
  // and 4 (Alt). The window hands the modifiers with every event; only the
  // keys act on them today.
  void PointerPressed(WindowPoint at, int button, int shift);
  void PointerMoved(WindowPoint at, int heldButtons, int shift);
  // `heldAfter`: the buttons still held once this one is up.
  void PointerReleased(WindowPoint at, int button, int heldAfter, int shift);
  // Another window took the pointer (a modal box, a task switch): the press
  // being followed ends as a release of every button would end it.
  void PointerLost(int shift);
  // Whether a press is being followed: while it is, the shell sends the
  // pointer's events here even from outside the window.
  bool HoldsPointer() const { return owner_ != nullptr; }

  void KeyPressed(int keyCode, int shift);
  // Whether files dragged to this point would be opened.
  bool TakesFilesAt(WindowPoint at) const;
  void FilesDropped(WindowPoint at, const std::vector<std::string>& files);
  // The window is closing; it is never kept open. What the close tells
  // the user is shown before the window goes.
  void CloseRequested();

  // What the user must be told or asked now; none when nothing waits.
  const Question* Asking() const;
  // The user's answer to what Asking() said.
  void Answered(const Answer& answer);

  // The control that takes the pointer at a point; none over the bare
  // window. Its text is a button's tooltip.
  const ControlSpec* ControlUnder(WindowPoint at) const;

 private:
  // The point in the layout table's pixels.
  WindowPoint InLayout(WindowPoint at) const;
  // The point as a point of the view's drawing area at 100 %: the cell it
  // shows on the display is the cell it lands on.
  WindowPoint InView(WindowPoint at) const;
  // Whether the user is being told or asked something, which takes every
  // event; a press still held ends.
  bool TakenByTheQuestion(int shift);

  Editor& ed_;
  Platform& platform_;
  ViewPointer view_;
  DisplayScale scale_;
  const ControlSpec* owner_ = nullptr;  // the control a held press landed on
};

}  // namespace dotora
