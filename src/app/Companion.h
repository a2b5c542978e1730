#pragma once
// Companion mode: started with "qmap", the editor hands its icon to the map
// program ♪ナビロ when its window closes.
#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

extern const char* const kCompanionTitle;  // "♪ナビロ[qumi soft♪アプリ]"
extern const char* const kHandOffFile;     // "wmap.sys"
extern const char* const kHandOffCopy;     // "qapp5m.sys"
extern const char* const kHandOffNotice;   // "123_1"

// The close request of the window. The close is never cancelled; in
// companion mode the icon is written, copied and announced first.
void CloseRequest(Editor& ed, Platform& platform);

}  // namespace dotora
