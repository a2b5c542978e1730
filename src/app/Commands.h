#pragma once
// The dispatcher between the user's clicks and keys and the operations,
// and the hover highlight that follows the pointer over the buttons.
#include "model/Editor.h"
#include "platform/Platform.h"
#include "layout/WindowLayout.h"

namespace dotora {

// Click on toolbar button `index`.
void ToolbarClick(Editor& ed, Platform& platform, int index);
// A click on a picture button: a tool button chooses its tool, a toolbar
// button runs its command. The front door sends every click here.
void ButtonClick(Editor& ed, Platform& platform, ControlRole role, int index);
// Key press anywhere in the window.
void KeyDown(Editor& ed, Platform& platform, int keyCode, int shift);
// The keys KeyDown acts on, with any modifiers: a shell hands these to it
// even where its system would otherwise take them (Alt+letter on Windows).
bool IsEditorKey(int keyCode);
// Press on the bare window background: a floating box is dropped.
void BackgroundPress(Editor& ed, ColourWord key, int button);
// The pointer moves, no button pressed on the view, over a control: over a
// toolbar or tool button the hover highlight covers it; over the version
// band or the light band it is hidden; other controls do nothing.
void PointerOverControl(Editor& ed, ControlRole role, int index);
// The pointer moves over the bare window background: the highlight is hidden.
void BackgroundMove(Editor& ed);

}  // namespace dotora
