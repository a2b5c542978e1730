/*
 * Opens the manual or the home page through the platform; when that fails, the user gets an
 * exclamation message naming the path or address tried.
 */
#include "app/Launch.h"

namespace dotora {

const char* const kManualFileName = "dotora.htm";
const char* const kHomePage = DOTORA_HOME_PAGE;

namespace {
void Exclaim(Editor& ed, const std::string& text) {
  ed.conversation.Tell({text, WindowCaption(ed), MessageIcon::Exclamation, MessageButtons::Ok});
}
}  // namespace

void OpenManual(Editor& ed, Platform& p) {
  const std::string path = p.ProgramFolder() + p.PathSeparator() + kManualFileName;
  // Checked before opening, so that a missing manual and a missing browser get different messages.
  if (!p.Exists(path)) {
    Exclaim(ed, "説明書が見つかりません。\r\n" + path);
    return;
  }
  if (!p.OpenLocalFile(path))
    Exclaim(ed, "説明書を開けませんでした。\r\nブラウザーなど、ページを開くプログラムが見つかりません。\r\n" + path);
}

void OpenHomePage(Editor& ed, Desktop& desktop) {
  if (!desktop.OpenAddress(kHomePage)) {
    Exclaim(ed, std::string("ホームページを開けませんでした。\r\nブラウザーが見つかりません。\r\n") + kHomePage);
  }
}

}  // namespace dotora
