#include "io/SaveCommands.h"

#include "image/View.h"
#include "io/IconFile.h"

namespace dotora {

const char* const kIconFilter = "アイコンファイル (*.ico)|*.ico";

SaveResult SaveIconAs(Editor& ed) {
  Platform& p = ed.platform;
  const auto choice = p.ShowSaveDialog({kIconFilter, ed.document.dialogFileName});
  if (!choice) return SaveResult::Cancelled;
  ed.document.dialogFileName = choice->fileName;
  if (choice->fileTitle.empty() || choice->fileName.empty()) return SaveResult::Cancelled;
  if (p.Exists(choice->fileName)) {
    const MessageAnswer answer = p.ShowMessage({choice->fileName + " は既に存在します。\r\n上書きしますか?", "保　　存",
                                                MessageIcon::Exclamation, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes) return SaveResult::OverwriteDeclined;
  }
  const std::string oldTitle = ed.document.title;
  ed.document.title = choice->fileTitle;
  const WriteOutcome outcome = WriteIconFile(ed, choice->fileName);
  if (outcome.ok) {
    if (!outcome.error.empty()) ShowWriteWarning(ed, choice->fileName, outcome);
    return SaveResult::Saved;
  }
  // Nothing was written: the document keeps the name it had.
  ed.document.title = oldTitle;
  ShowWriteFailure(ed, choice->fileName, outcome);
  return SaveResult::WriteFailed;
}

void NewImage(Editor& ed) {
  const MessageAnswer answer = ed.platform.ShowMessage(
      {"現在の編集を保存しますか?", WindowCaption(ed), MessageIcon::Exclamation, MessageButtons::YesNoCancel});
  if (answer == MessageAnswer::Cancel) return;
  if (answer == MessageAnswer::Yes && SaveIconAs(ed) == SaveResult::WriteFailed) return;
  ed.document.image.FilledBox(0, 0, 32, 32, kWhite);
}

}  // namespace dotora
