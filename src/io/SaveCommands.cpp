/*
 * Runs the save and new operations as coroutines that suspend at each question put to the
 * conversation and resume with its answer. SaveIconAs tells how it ended through its SaveResult,
 * which NewImage checks before it paints over the picture. The editor and the platform are held by
 * reference across those suspensions, so both must outlive the operation.
 */
#include "io/SaveCommands.h"

#include "model/View.h"
#include "io/IconFile.h"

namespace dotora {

const char* const kIconFilter = "アイコンファイル (*.ico)|*.ico";

Asks<SaveResult> SaveIconAs(Editor& ed, Platform& p) {
  const Question whereTo = FileQuestion{FileQuestion::Purpose::Save, {kIconFilter, ed.document.dialogFileName}};
  const Answer named = co_await ed.conversation.Ask(whereTo);
  const std::optional<FileChoice>& choice = named.file;
  if (!choice) co_return SaveResult::Cancelled;
  // Stored before the checks below, so a declined overwrite still leaves the new name as the
  // dialog's next proposal.
  ed.document.dialogFileName = choice->fileName;
  if (choice->fileTitle.empty() || choice->fileName.empty()) co_return SaveResult::Cancelled;
  if (p.Exists(choice->fileName)) {
    const Question overwriteIt = MessageRequest{choice->fileName + " は既に存在します。\r\n上書きしますか?", "保　　存",
                                                MessageIcon::Exclamation, MessageButtons::YesNo};
    const Answer overwrite = co_await ed.conversation.Ask(overwriteIt);
    if (overwrite.button != MessageAnswer::Yes) co_return SaveResult::OverwriteDeclined;
  }
  // WriteIconFile gets the document with its new title already set, so the old one is kept here
  // for the failure path.
  const std::string oldTitle = ed.document.title;
  ed.document.title = choice->fileTitle;
  const WriteOutcome outcome = WriteIconFile(ed.document, p, choice->fileName);
  if (outcome.Ok()) {
    ShowWriteWarning(ed, choice->fileName, outcome.Value());
    co_return SaveResult::Saved;
  }
  // Nothing was written: the document keeps the name it had.
  ed.document.title = oldTitle;
  // Reported after the title is back, so WindowCaption(ed) gives the old name again by now.
  ShowWriteFailure(ed, choice->fileName, outcome.Why());
  co_return SaveResult::WriteFailed;
}

Asks<void> SaveCommand(Editor& ed, Platform& platform) {
  Asks<SaveResult> saving = SaveIconAs(ed, platform);
  co_await saving;
}

Asks<void> NewImage(Editor& ed, Platform& platform) {
  const Question saveFirst = MessageRequest{"現在の編集を保存しますか?", WindowCaption(ed), MessageIcon::Exclamation,
                                            MessageButtons::YesNoCancel};
  const Answer answer = co_await ed.conversation.Ask(saveFirst);
  if (answer.button == MessageAnswer::Cancel) co_return;
  if (answer.button == MessageAnswer::Yes) {
    Asks<SaveResult> saving = SaveIconAs(ed, platform);
    if (co_await saving == SaveResult::WriteFailed) co_return;
  }
  ed.document.image.FilledBox(0, 0, 32, 32, kWhiteIndex);
}

}  // namespace dotora
