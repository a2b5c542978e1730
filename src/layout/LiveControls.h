#pragma once
// What each control of the layout table shows now: the place and
// visibility the editor's state gives it (the widened version band, the
// banner, the tool frame, the hover highlight), its text and its colour.
// Every shell shows controls from this; the front door finds the one under
// the pointer with it.
#include <string>

#include "model/Editor.h"
#include "platform/Desktop.h"
#include "layout/WindowLayout.h"

namespace dotora {

struct LiveControl {
  ControlSpec spec;  // with the current place and size
  bool shown = true;
  std::string text;
  ColourWord colour = kWhite;  // what a colour box is filled with
};

LiveControl LiveControlOf(const Editor& ed, const Desktop& desktop, const ControlSpec& spec);

// The control that takes the pointer at a window pixel now: the topmost
// one shown there, shapes excepted (they let the pointer through); none
// over the bare window.
const ControlSpec* ControlUnderPointer(const Editor& ed, const Desktop& desktop, int x, int y);

// Whether files dropped at a window pixel are taken: over the bare window
// and the controls that take files; elsewhere a drag shows "no drop".
bool TakesFilesAt(const Editor& ed, const Desktop& desktop, int x, int y);

}  // namespace dotora
