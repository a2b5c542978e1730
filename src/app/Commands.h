#pragma once
// The dispatcher between the user's clicks and keys and the operations.
#include "image/Editor.h"

namespace dotora {

// Toolbar button indices.
enum CommandIndex {
  kCmdHidden = 0,
  kCmdManual = 1,
  kCmdHomePage = 2,
  kCmdUndo = 3,
  kCmdCut = 4,
  kCmdCopy = 5,
  kCmdPaste = 6,
  kCmdSave = 9,
  kCmdOpen = 10,
  kCmdNew = 11,
  kCmdRotate = 12,
  kCmdMirrorLeftRight = 13,
  kCmdMirrorTopBottom = 14,
};

// Key codes and the modifier flags of key events.
constexpr int kKeyEscape = 27;
constexpr int kKeyDelete = 46;
constexpr int kKeyA = 65;
constexpr int kKeyC = 67;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;
constexpr int kShiftFlag = 1;
constexpr int kCtrlFlag = 2;
constexpr int kAltFlag = 4;

// Click on toolbar button `index`.
void CommandOptionClick(Editor& ed, int index);
// Key press anywhere in the window.
void FormKeyDown(Editor& ed, int keyCode, int shift);
// Press on the bare window background.
void FormMouseDown(Editor& ed, int button, int shift, float x, float y);

}  // namespace dotora
