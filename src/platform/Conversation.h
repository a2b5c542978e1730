#pragma once
// What the editor tells and asks the user, as values. An operation that
// needs an answer (New's "save first?", Save's file dialog and its
// overwrite question, Open's file dialog) is a coroutine: it asks, the
// conversation keeps it waiting, and it goes on when the window hands the
// answer back. A message with only OK is told without waiting. The window
// shows what Next() says, in order, and hands each answer to Answer(): the
// desktop windows in their modal boxes (AnswerWithModalDialogs), a window
// without modal boxes whenever the user answers. No operation shows a box
// or a dialog itself.
#include <cassert>
#include <deque>
#include <exception>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Coroutine.h"
#include "platform/Dialogs.h"

namespace dotora {

// A file dialog: a picture to open, or a name to save the icon under.
struct FileQuestion {
  enum class Purpose { Open, Save } purpose = Purpose::Open;
  FileDialogRequest request;
};

// A message (told when its only button is OK, asked otherwise) or a file dialog.
using Question = std::variant<MessageRequest, FileQuestion>;

// The user's answer: the button of a message; a file dialog's choice, none
// when it was cancelled.
struct Answer {
  MessageAnswer button = MessageAnswer::Ok;
  std::optional<FileChoice> file;
};

// The value an operation that asks gives back once it has its answers.
template <class T>
struct AskedResult {
  std::optional<T> value;
  void return_value(T v) { value = std::move(v); }
  T Take() { return std::move(*value); }
};
template <>
struct AskedResult<void> {
  void return_void() {}
  void Take() {}
};

// An operation that may ask the user on the way (a coroutine giving a T).
// It runs at once, as a call does, up to its first question; one operation
// awaits another with co_await. Whoever holds it keeps it alive.
template <class T>
class [[nodiscard]] Asks {
 public:
  struct promise_type : AskedResult<T> {
    co::coroutine_handle<> continuation;  // the operation awaiting this one

    Asks get_return_object() { return Asks(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_never initial_suspend() noexcept { return {}; }
    struct Finished {
      bool await_ready() noexcept { return false; }
      // The awaiting operation goes on from here (a call, not a jump: an
      // operation awaits one or two others at most, and WebAssembly has no
      // tail calls everywhere). The awaiting one may destroy this finished
      // operation meanwhile: nothing here touches it after the call.
      void await_suspend(co::coroutine_handle<promise_type> done) noexcept {
        if (co::coroutine_handle<> next = done.promise().continuation) next.resume();
      }
      void await_resume() noexcept {}
    };
    Finished final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }
  };

  Asks(Asks&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Asks& operator=(Asks&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Asks(const Asks&) = delete;
  Asks& operator=(const Asks&) = delete;
  ~Asks() {
    if (handle_) handle_.destroy();
  }

  // Whether it has ended (every question answered).
  bool Done() const { return !handle_ || handle_.done(); }
  // Its value once it has ended.
  T Result() { return handle_.promise().Take(); }

  bool await_ready() const noexcept { return Done(); }
  void await_suspend(co::coroutine_handle<> awaiting) noexcept { handle_.promise().continuation = awaiting; }
  T await_resume() { return handle_.promise().Take(); }

 private:
  explicit Asks(co::coroutine_handle<promise_type> handle) : handle_(handle) {}
  co::coroutine_handle<promise_type> handle_;
};

class Conversation {
 public:
  Conversation() = default;
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  // --- the window's side ---
  // What the user must be told or asked now; none when nothing waits.
  // Messages told come first, in the order told, then the question an
  // operation waits on.
  const Question* Next() const;
  // The user's answer to Next(): the operation that asked goes on.
  void Answer(const dotora::Answer& answer);
  // Whether the user is being told or asked something: until every item
  // is answered the window takes no other event, as under a modal box.
  bool Busy() const { return Next() != nullptr; }

  // --- the operations' side ---
  // A message with only an OK button: the operation goes on at once.
  void Tell(MessageRequest message);
  // Awaited: the question's answer, once the user has given it. The
  // question is kept at once, so that nothing but the conversation lives
  // in the awaiting expression (GCC 12 destroys a temporary there twice):
  // callers pass a named question.
  struct Awaiter {
    Conversation& conversation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<> asking) noexcept { conversation.waiting_ = asking; }
    dotora::Answer await_resume() { return std::move(conversation.answer_); }
  };
  // One question at a time: the door takes no event while one waits.
  Awaiter Ask(const Question& question) {
    assert(!asked_ && "a question is already waiting");
    asked_ = question;
    return Awaiter{*this};
  }
  // Keeps an operation that waits for an answer until it ends.
  void Keep(Asks<void> operation);

  // Marks the window's modal answering, so that a repaint inside a modal
  // box does not start answering again.
  bool answering = false;

 private:
  std::deque<Question> told_;
  std::optional<Question> asked_;
  co::coroutine_handle<> waiting_;
  dotora::Answer answer_;
  std::vector<Asks<void>> kept_;
};

// Answers everything the conversation holds with the platform's modal
// message boxes and file dialogs, as the desktop windows do after each
// event (and the tests with their scripted answers).
void AnswerWithModalDialogs(Conversation& conversation, Dialogs& dialogs);

}  // namespace dotora
