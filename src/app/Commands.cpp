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
void Paste(Editor& ed) {
  if (const Outcome<> pasted = PasteClipboard(ed); !pasted.Ok()) TellRefusal(ed, pasted.Why());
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

void ToolbarClick(Editor& ed, int index) {
  HideHoverHighlight(ed);
  if (ed.selection.floating.shown) {
    DropFloating(ed);
    if (index == kCmdCut || index == kCmdCopy) ReselectDroppedCells(ed.selection, ed.gesture);
  }
  if (!WorksOnTheSelection(index)) ClearSelection(ed.selection, ed.gesture);
  switch (index) {
    case kCmdManual:
      OpenManual(ed);
      break;
    case kCmdHomePage:
      OpenHomePage(ed);
      break;
    case kCmdUndo:
      Undo(ed.document);
      break;
    case kCmdCut:
      if (SelectedCells(ed.selection, ed.gesture)) {
        SaveUndo(ed.document);
        CopySelection(ed);
        EraseSelection(ed);
      }
      break;
    case kCmdCopy:
      if (SelectedCells(ed.selection, ed.gesture)) CopySelection(ed);
      break;
    case kCmdPaste:
      Paste(ed);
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
      ed.conversation.Keep(SaveCommand(ed));
      break;
    case kCmdOpen:
      ed.conversation.Keep(OpenWithDialog(ed));
      break;
    case kCmdNew:
      ed.conversation.Keep(NewImage(ed));
      break;
    default:
      break;
  }
}

void ButtonClick(Editor& ed, ControlRole role, int index) {
  if (role == ControlRole::ToolButton) {
    ToolClick(ed, index);
  } else if (role == ControlRole::ToolbarButton) {
    ToolbarClick(ed, index);
  }
}

namespace {
// What each of the editor's keys does. `keyCode` is the key itself, for
// the handlers that several keys share.
void EscapeKey(Editor& ed, int keyCode, int shift) {
  DropBeforeKey(ed, keyCode, shift);
  ClearSelection(ed.selection, ed.gesture);
}

void DeleteKey(Editor& ed, int /*keyCode*/, int /*shift*/) {
  ed.selection.floating.shown = false;
  if (SelectedCells(ed.selection, ed.gesture)) {
    SaveUndo(ed.document);
    EraseSelection(ed);
  }
}

void SelectAllKey(Editor& ed, int keyCode, int shift) {
  DropBeforeKey(ed, keyCode, shift);
  ClearSelection(ed.selection, ed.gesture);
  if (IsCtrlAlone(shift)) SelectAll(ed.selection, ed.gesture);
}

void CopyKey(Editor& ed, int keyCode, int shift) {
  DropBeforeKey(ed, keyCode, shift);
  if (IsCtrlAlone(shift) && SelectedCells(ed.selection, ed.gesture)) CopySelection(ed);
}

// Intended: V pastes with or without Ctrl, as the toolbar's Paste.
void PasteKey(Editor& ed, int keyCode, int shift) {
  DropBeforeKey(ed, keyCode, shift);
  Paste(ed);
}

// Intended: Ctrl+X erases the selection without copying it (the toolbar's
// Cut copies first).
void EraseKey(Editor& ed, int keyCode, int shift) {
  DropBeforeKey(ed, keyCode, shift);
  if (IsCtrlAlone(shift) && SelectedCells(ed.selection, ed.gesture)) {
    SaveUndo(ed.document);
    EraseSelection(ed);
  }
}

// The shortcuts people try first: the toolbar's own commands, with their
// questions; without Ctrl alone these letters do nothing.
void ToolbarShortcut(Editor& ed, int keyCode, int shift) {
  if (IsCtrlAlone(shift)) ToolbarClick(ed, ToolbarCommandOfShortcut(keyCode));
}

struct EditorKey {
  int keyCode;
  void (*press)(Editor& ed, int keyCode, int shift);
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

void KeyDown(Editor& ed, int keyCode, int shift) {
  if (const EditorKey* key = EditorKeyOf(keyCode)) key->press(ed, keyCode, shift);
}

bool IsEditorKey(int keyCode) { return EditorKeyOf(keyCode) != nullptr; }

void BackgroundPress(Editor& ed, int button) {
  if (!IsHandledButton(button)) return;
  if (ed.selection.floating.shown) DropFloating(ed);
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
