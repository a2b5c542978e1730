#pragma once
// The manual and the maker's home page, opened with the desktop's handler.
#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

extern const char* const kManualFileName;  // "dotora.htm", beside the program
extern const char* const kHomePage;        // set when building (DOTORA_HOME_PAGE)

void OpenManual(Editor& ed, Platform& platform);
void OpenHomePage(Editor& ed, Desktop& desktop);

}  // namespace dotora
