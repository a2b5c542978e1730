#pragma once
// Tests answer what the editor tells and asks as the desktop windows do
// after each event: in order, from the fake platform's scripted answers.
#include "model/Editor.h"
#include "platform/Conversation.h"

namespace dotora::test {

// Answers everything the editor holds for the user.
inline void AnswerAll(Editor& ed, Dialogs& dialogs) { AnswerWithModalDialogs(ed.conversation, dialogs); }

// Runs an operation that asks to its end with the scripted answers, and
// gives its value.
template <class T>
T AnswerAll(Editor& ed, Dialogs& dialogs, Asks<T> operation) {
  AnswerAll(ed, dialogs);
  return operation.Result();
}

}  // namespace dotora::test
