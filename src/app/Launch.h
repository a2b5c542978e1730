#pragma once
// The manual and the maker's home page, opened with the desktop's handler.
#include "model/Editor.h"

namespace dotora {

extern const char* const kManualFileName;  // "dotora.htm", beside the program
extern const char* const kHomePage;        // set when building (DOTORA_HOME_PAGE)

void OpenManual(Editor& ed);
void OpenHomePage(Editor& ed);

}  // namespace dotora
