/*
 * Holds told messages and at most one question, and resumes the waiting coroutine with its answer.
 * Next() peeks at the item that Answer() then retires. The modal loop repeats this pair until
 * nothing waits.
 */
#include "platform/Conversation.h"

#include <algorithm>

namespace dotora {

const Question* Conversation::Next() const {
  if (!told_.empty()) return &told_.front();
  return asked_ ? &*asked_ : nullptr;
}

void Conversation::Answer(const dotora::Answer& answer) {
  if (!told_.empty()) {
    told_.pop_front();
    return;
  }
  if (!asked_) return;
  // Cleared before resume(), since the operation may ask again inside that call and refill both
  // question and handle.
  asked_.reset();
  answer_ = answer;
  std::exchange(waiting_, {}).resume();
  // An operation that asked again is not Done and stays kept.
  std::erase_if(kept_, [](const Asks<void>& operation) { return operation.Done(); });
}

void Conversation::Tell(MessageRequest message) { told_.emplace_back(std::move(message)); }

void Conversation::Keep(Asks<void> operation) {
  if (!operation.Done()) kept_.push_back(std::move(operation));
}

void AnswerWithModalDialogs(Conversation& conversation, Dialogs& dialogs) {
  if (conversation.answering) return;
  conversation.answering = true;
  // Read afresh each round: Answer() invalidates the pointer and may raise another question.
  while (const Question* next = conversation.Next()) {
    Answer answer;
    if (const auto* message = std::get_if<MessageRequest>(next)) {
      answer.button = dialogs.ShowMessage(*message);
    } else {
      const FileQuestion& file = std::get<FileQuestion>(*next);
      answer.file = file.purpose == FileQuestion::Purpose::Save ? dialogs.ShowSaveDialog(file.request)
                                                                : dialogs.ShowOpenDialog(file.request);
    }
    conversation.Answer(answer);
  }
  conversation.answering = false;
}

}  // namespace dotora
