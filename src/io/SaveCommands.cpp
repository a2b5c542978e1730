#include "io/SaveCommands.h"

#include "image/View.h"
#include "io/IconFile.h"

namespace dotora {

const char* const kIconFilter = "アイコンファイル (*.ico)|*.ico";

SaveResult SaveIconAs(Editor& ed) {
  Platform& p = ed.platform;
  const auto choice = p.ShowSaveDialog({kIconFilter, ed.DialogFileName});
  if (!choice) return SaveResult::Cancelled;
  ed.DialogFileName = choice->fileName;
  if (choice->fileTitle.empty() || choice->fileName.empty()) return SaveResult::Cancelled;
  if (p.Exists(choice->fileName)) {
    const MessageAnswer answer = p.ShowMessage({choice->fileName + " は既に存在します。\r\n上書きしますか?",
                                                "保　　存", MessageIcon::Exclamation, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes) return SaveResult::OverwriteDeclined;
  }
  const std::string oldTitle = ed.DocTitle, oldPath = ed.SavePath;
  ed.DocTitle = choice->fileTitle;
  ed.Caption = CaptionFor(ed.DocTitle);
  ed.SavePath = choice->fileName;
  const WriteOutcome outcome = WriteIconFile(ed);
  if (outcome.ok) return SaveResult::Saved;
  // Nothing was written: the document keeps the name it had.
  ed.DocTitle = oldTitle;
  ed.Caption = CaptionFor(oldTitle);
  ed.SavePath = oldPath;
  ShowWriteFailure(ed, choice->fileName, outcome);
  return SaveResult::WriteFailed;
}

void NewImage(Editor& ed) {
  const MessageAnswer answer = ed.platform.ShowMessage(
      {"現在の編集を保存しますか?", ed.Caption, MessageIcon::Exclamation, MessageButtons::YesNoCancel});
  if (answer == MessageAnswer::Cancel) return;
  if (answer == MessageAnswer::Yes && SaveIconAs(ed) == SaveResult::WriteFailed) return;
  ed.Picture2.FilledBox(0, 0, 32, 32, kWhite);
  RefreshView(ed);
  DrawGrid(ed);
}

}  // namespace dotora
