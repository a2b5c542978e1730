#include "app/Commands.h"

#include "tools/ToolChoice.h"

#include "app/Launch.h"
#include "edit/Clipboard.h"
#include "edit/Selection.h"
#include "edit/Transform.h"
#include "edit/Undo.h"
#include "io/Import.h"
#include "io/SaveCommands.h"

namespace dotora {

namespace {
bool IsCtrlAlone(int shift) { return shift == kCtrlFlag; }

// The working image becomes its transformed picture, one undo step; the
// selection ends.
void TransformImage(Editor& ed, IndexedPicture transformed) {
  SaveUndo(ed.document);
  ed.document.image.AssignPicture(std::move(transformed));
  HideOutlines(ed.selection, ed.gesture);
}

// Pastes the clipboard's picture, or tells the user why it cannot be.
void Paste(Editor& ed, SystemClipboard& clipboard) {
  if (const Outcome<> pasted = PasteClipboard(ed, clipboard); !pasted.Ok()) TellRefusal(ed, pasted.Why());
}

// Cut, Copy and Paste work on the selection; every other command clears it first.
bool WorksOnTheSelection(int command) { return command == kCmdCut || command == kCmdCopy || command == kCmdPaste; }

// The toolbar command of a Ctrl+letter shortcut.
int ToolbarCommandOfShortcut(int keyCode) {
  switch (keyCode) {
    case kKeyZ:
      return kCmdUndo;
    case kKeyS:
      return kCmdSave;
    case kKeyO:
      return kCmdOpen;
    default:
      return kCmdNew;
  }
}
}  // namespace

void ToolbarClick(Editor& ed, Platform& platform, int index) {
  HideHoverHighlight(ed);
  if (ed.selection.floating.shown) {
    DropFloating(ed, KeyColour(platform));
    if (index == kCmdCut || index == kCmdCopy) ReselectDroppedCells(ed.selection, ed.gesture);
  }
  if (!WorksOnTheSelection(index)) ClearSelection(ed.selection, ed.gesture);
  switch (index) {
    case kCmdManual:
      OpenManual(ed, platform);
      break;
    case kCmdHomePage:
      OpenHomePage(ed, platform);
      break;
    case kCmdUndo:
      Undo(ed.document);
      break;
    case kCmdCut:
      if (SelectedCells(ed.selection, ed.gesture)) {
        SaveUndo(ed.document);
        CopySelection(ed, platform);
        EraseSelection(ed);
      }
      break;
    case kCmdCopy:
      if (SelectedCells(ed.selection, ed.gesture)) CopySelection(ed, platform);
      break;
    case kCmdPaste:
      Paste(ed, platform);
      break;
    case kCmdRotate:
      TransformImage(ed, Rotated(ed.document.image.Snapshot()));
      break;
    case kCmdMirrorLeftRight:
      TransformImage(ed, Mirrored(ed.document.image.Snapshot(), kMirrorLeftRight));
      break;
    case kCmdMirrorTopBottom:
      TransformImage(ed, Mirrored(ed.document.image.Snapshot(), kMirrorTopBottom));
      break;
    case kCmdSave:
      ed.conversation.Keep(SaveCommand(ed, platform));
      break;
    case kCmdOpen:
      ed.conversation.Keep(OpenWithDialog(ed, platform));
      break;
    case kCmdNew:
      ed.conversation.Keep(NewImage(ed, platform));
      break;
    default:
      break;
  }
}

void ButtonClick(Editor& ed, Platform& platform, ControlRole role, int index) {
  if (role == ControlRole::ToolButton) {
    ToolClick(ed, KeyColour(platform), index);
  } else if (role == ControlRole::ToolbarButton) {
    ToolbarClick(ed, platform, index);
  }
}

namespace {
// What each of the editor's keys does. `keyCode` is the key itself, for
// the handlers that several keys share.
void EscapeKey(Editor& ed, Platform& platform, int keyCode, int shift) {
  DropBeforeKey(ed, KeyColour(platform), keyCode, shift);
  ClearSelection(ed.selection, ed.gesture);
}

void DeleteKey(Editor& ed, Platform& /*platform*/, int /*keyCode*/, int /*shift*/) {
  ed.selection.floating.shown = false;
  if (SelectedCells(ed.selection, ed.gesture)) {
    SaveUndo(ed.document);
    EraseSelection(ed);
  }
}

void SelectAllKey(Editor& ed, Platform& platform, int keyCode, int shift) {
  DropBeforeKey(ed, KeyColour(platform), keyCode, shift);
  ClearSelection(ed.selection, ed.gesture);
  if (IsCtrlAlone(shift)) SelectAll(ed.selection, ed.gesture);
}

void CopyKey(Editor& ed, Platform& platform, int keyCode, int shift) {
  DropBeforeKey(ed, KeyColour(platform), keyCode, shift);
  if (IsCtrlAlone(shift) && SelectedCells(ed.selection, ed.gesture)) CopySelection(ed, platform);
}

// Intended: V pastes with or without Ctrl, as the toolbar's Paste.
void PasteKey(Editor& ed, Platform& platform, int keyCode, int shift) {
  DropBeforeKey(ed, KeyColour(platform), keyCode, shift);
  Paste(ed, platform);
}

// Intended: Ctrl+X erases the selection without copying it (the toolbar's
// Cut copies first).
void EraseKey(Editor& ed, Platform& platform, int keyCode, int shift) {
  DropBeforeKey(ed, KeyColour(platform), keyCode, shift);
  if (IsCtrlAlone(shift) && SelectedCells(ed.selection, ed.gesture)) {
    SaveUndo(ed.document);
    EraseSelection(ed);
  }
}

// The shortcuts people try first: the toolbar's own commands, with their
// questions; without Ctrl alone these letters do nothing.
void ToolbarShortcut(Editor& ed, Platform& platform, int keyCode, int shift) {
  if (IsCtrlAlone(shift)) ToolbarClick(ed, platform, ToolbarCommandOfShortcut(keyCode));
}

struct EditorKey {
  int keyCode;
  void (*press)(Editor& ed, Platform& platform, int keyCode, int shift);
};

// The editor's keys, the one list both the dispatch and IsEditorKey read.
constexpr EditorKey kEditorKeys[] = {
    {kKeyEscape, EscapeKey},  {kKeyDelete, DeleteKey},  {kKeyA, SelectAllKey},    {kKeyC, CopyKey},
    {kKeyV, PasteKey},        {kKeyX, EraseKey},        {kKeyZ, ToolbarShortcut}, {kKeyS, ToolbarShortcut},
    {kKeyO, ToolbarShortcut}, {kKeyN, ToolbarShortcut},
};

const EditorKey* EditorKeyOf(int keyCode) {
  for (const EditorKey& key : kEditorKeys)
    if (key.keyCode == keyCode) return &key;
  return nullptr;
}
}  // namespace

void KeyDown(Editor& ed, Platform& platform, int keyCode, int shift) {
  if (const EditorKey* key = EditorKeyOf(keyCode)) key->press(ed, platform, keyCode, shift);
}

bool IsEditorKey(int keyCode) { return EditorKeyOf(keyCode) != nullptr; }

void BackgroundPress(Editor& ed, ColourWord key, int button) {
  if (!IsHandledButton(button)) return;
  if (ed.selection.floating.shown) DropFloating(ed, key);
}

void PointerOverControl(Editor& ed, ControlRole role, int index) {
  switch (role) {
    case ControlRole::ToolbarButton:
    case ControlRole::ToolButton: {
      const ControlSpec& button = ControlOf(role, index);
      ed.settings.highlightedButton = &button;
      ed.settings.highlightShown = true;
      break;
    }
    case ControlRole::VersionBand:
    case ControlRole::LightBand:
      HideHoverHighlight(ed);
      break;
    default:
      break;  // no other control handles pointer moves
  }
}

void BackgroundMove(Editor& ed) { HideHoverHighlight(ed); }

}  // namespace dotora
