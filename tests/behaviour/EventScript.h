#pragma once
// Seeded random sessions with the editor, every event through the front
// door the shells use, as a window delivers it (a click or a hover is a
// press, release or move at a point of the control; while a press on the
// view is held, the view keeps the pointer; a control the pointer cannot
// reach cannot be clicked):
// presses, moves and releases over the view's area (inside, on its border
// and outside, with every button and modifier), tool, swatch and toolbar
// clicks, keys, hovering, pictures dropped and pasted, Save and New with
// the dialogs' answers. The same seed makes the same session on every
// machine: only the generator's raw numbers are used, never a library
// distribution.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "window/FrontDoor.h"
#include "model/Editor.h"
#include "platform/FakePlatform.h"

namespace dotora::behaviour {

// One thing the user (or another program) does.
struct Event {
  enum class Kind {
    ViewPress,
    ViewMove,
    ViewRelease,
    Tool,
    Swatch,
    BackgroundSwatch,
    Toolbar,
    Key,
    BackgroundPress,
    OverControl,
    BackgroundMove,
    Drop,
    ClipboardPicture,  // another program copies a picture
    ClipboardClaim,    // another program offers a picture too large to read
    ClipboardText,     // another program copies text
    SaveAnswers,       // how the next dialogs will answer
    Close,
  };
  Event(Kind k = Kind::Tool) : kind(k) {}  // NOLINT: made from its kind alone
  Kind kind;
  int button = 0;                       // the button pressed or released (1, 2, 4, or 3 for none the editor knows)
  int held = 0;                         // the buttons held: during a move, or after a release
  int index = 0;                        // the tool, swatch, toolbar command or layout row
  int key = 0;                          // the key's code
  int modifiers = 0;                    // Shift 1, Ctrl 2, Alt 4
  int width = 0, height = 0, seed = 0;  // a clipboard picture
  int fileNumber = 0;                   // the Save dialog's answer: /p/out<number>.ico, 0 for cancel
  int answer = 0;                       // the question's answer: Yes, No, Cancel
  float x = 0, y = 0;
  std::string path;
};

// A session: how the editor is started, the files it can open and what happens.
struct Session {
  std::string commandLine;
  std::vector<Event> events;
};

// The session of one seed; the files it uses are put on the platform.
Session MakeSession(std::uint32_t seed, FakePlatform& platform);
// Runs one event through the front door, as the window would hand it over.
void Apply(FrontDoor& door, FakePlatform& platform, const Event& event);
// One line describing the event, for a report.
std::string Describe(const Event& event);

}  // namespace dotora::behaviour
