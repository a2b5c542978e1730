/*
 * Sets up the editor's state at start-up, then lets the command line choose how it opens: empty
 * leaves the untitled document, the companion token shows the banner, and other text goes to
 * OpenCommandLineFile. The data folder, version text, title, dialog path and tool are filled in
 * before that choice, so the early returns leave the same basic state.
 */
#include "app/Startup.h"

#include "layout/WindowLayout.h"

#include <cstdio>

#include "model/Palette.h"
#include "model/View.h"
#include "io/Import.h"

namespace dotora {

const char* const kCompanionToken = "qmap";
const char* const kCompanionBanner = "[ ♪ナビロに置くアイコン画像を作成 ]";

std::string DataFolderFor(const std::string& appData, const std::string& programFolder, char separator) {
  // The kept leaf starts with the separator, so the two parts join directly: "D:\apps\dotora"
  // gives "\dotora". A folder name without a separator gets one put in front.
  const auto cut = programFolder.find_last_of(separator);
  const std::string leaf = cut == std::string::npos ? separator + programFolder : programFolder.substr(cut);
  return appData + leaf;
}

void PrepareDataFolder(Settings& settings, Files& p) {
  settings.dataFolder = DataFolderFor(p.AppDataFolder(), p.ProgramFolder(), p.PathSeparator());
  // A folder that cannot be created is left alone: only the companion
  // hand-off writes into it, and it reports its own failure.
  if (!p.Exists(settings.dataFolder)) p.CreateFolder(settings.dataFolder);
}

std::string VersionText(int major, int minor) {
  char text[32];
  std::snprintf(text, sizeof text, "Ver. %d.%02d     ", major, minor);
  return text;
}

void StartUp(Editor& ed, Platform& platform, const std::string& commandLine) {
  ed.settings.commandLine = commandLine;
  ed.settings.closeHandled = false;  // the window is open
  PrepareDataFolder(ed.settings, platform);
  ed.settings.versionBandWidened = true;
  ed.settings.versionText = VersionText(DOTORA_VERSION_MAJOR, DOTORA_VERSION_MINOR);
  ed.document.title = "無題";
  ed.document.dialogFileName = platform.DesktopFolder() + platform.PathSeparator() + ed.document.title;
  ed.settings.tool = kPencil;
  if (commandLine.empty()) return;
  if (commandLine == kCompanionToken) {
    ed.settings.bannerText = kCompanionBanner;
    ed.settings.bannerVisible = true;
    return;
  }
  OpenCommandLineFile(ed, platform);
}

}  // namespace dotora
