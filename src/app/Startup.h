#pragma once
// Start-up: everything that runs before the window is first shown.
#include <string>

#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

extern const char* const kCompanionToken;   // "qmap"
extern const char* const kCompanionBanner;  // the banner shown in companion mode

// The data folder: the application-data folder followed by the separator
// and the name of the folder that holds the program.
std::string DataFolderFor(const std::string& appData, const std::string& programFolder, char separator);
// Computes the data folder and creates the folder when nothing of that name exists.
void PrepareDataFolder(Settings& settings, Files& files);
// "Ver. 23.00" followed by five spaces.
std::string VersionText(int major, int minor);
// The window's load event, with the process command line (the text after
// the program's name).
void StartUp(Editor& ed, Platform& platform, const std::string& commandLine);

}  // namespace dotora
