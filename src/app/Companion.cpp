#include "app/Companion.h"

#include "app/Startup.h"
#include "io/IconFile.h"

namespace dotora {

const char* const kCompanionTitle = "♪ナビロ[qumi soft♪アプリ]";
const char* const kHandOffFile = "wmap.sys";
const char* const kHandOffCopy = "qapp5m.sys";
const char* const kHandOffNotice = "123_1";

void FormQueryUnload(Editor& ed) {
  if (ed.CommandLine != kCompanionToken) return;
  Platform& p = ed.platform;
  p.ActivateWindowByTitle(kCompanionTitle);
  const std::string folder = ed.DataFolder + p.PathSeparator();
  ed.SavePath = folder + kHandOffFile;
  // The companion reads the files as soon as it hears from us: it is told
  // only when both are complete.
  const WriteOutcome written = WriteIconFile(ed);
  if (!written.ok) {
    ShowWriteFailure(ed, ed.SavePath, written);
    return;
  }
  const WriteOutcome copied = p.CopyWholeFile(ed.SavePath, folder + kHandOffCopy);
  if (!copied.ok) {
    ShowWriteFailure(ed, folder + kHandOffCopy, copied);
    return;
  }
  p.SendCompanionMessage(kCompanionTitle, kHandOffNotice);
}

}  // namespace dotora
