#include "app/Companion.h"

#include "app/Startup.h"
#include "io/IconFile.h"

namespace dotora {

const char* const kCompanionTitle = "♪ナビロ[qumi soft♪アプリ]";
const char* const kHandOffFile = "wmap.sys";
const char* const kHandOffCopy = "qapp5m.sys";
const char* const kHandOffNotice = "123_1";

void CloseRequest(Editor& ed, Platform& p) {
  // A window closes once, however many ways the system asks (a close and
  // the end of the session): the icon is handed over once.
  if (ed.settings.closeHandled) return;
  ed.settings.closeHandled = true;
  if (ed.settings.commandLine != kCompanionToken) return;
  p.ActivateWindowByTitle(kCompanionTitle);
  const std::vector<std::uint8_t> icon = IconFileBytes(ed.document, KeyColour(p));
  // The companion reads the files as soon as it hears from us: it is told
  // only when both are complete. Both are checked first, so that a file
  // that cannot be replaced leaves both as they were, not one new and one old.
  const std::string folder = ed.settings.dataFolder + p.PathSeparator();
  for (const char* name : {kHandOffFile, kHandOffCopy}) {
    const Outcome<> replaceable = p.CheckReplaceable(folder + name);
    if (!replaceable.Ok()) {
      ShowWriteFailure(ed, folder + name, replaceable.Why());
      return;
    }
  }
  for (const char* name : {kHandOffFile, kHandOffCopy}) {
    const WriteOutcome written = p.WriteFileAtomically(folder + name, icon);
    if (!written.Ok()) {
      ShowWriteFailure(ed, folder + name, written.Why());
      return;
    }
    ShowWriteWarning(ed, folder + name, written.Value());
  }
  // Without an X display (a Wayland desktop without XWayland) the files are
  // there but the companion cannot hear of them: the user is told.
  if (!p.CanReachOtherWindows()) {
    ed.conversation.Tell(
        {"アイコンは " + ed.settings.dataFolder + " に保存しましたが、♪ナビロに知らせる X ディスプレイがありません。",
         WindowCaption(ed), MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  p.SendCompanionMessage(kCompanionTitle, kHandOffNotice);
}

}  // namespace dotora
