#pragma once
// The desktop's modal message boxes and file dialogs. The core never calls
// them itself: it tells and asks through the conversation, and a desktop
// window answers there with these (AnswerWithModalDialogs).
#include <optional>
#include <string>

namespace dotora {

enum class MessageIcon { Exclamation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Exclamation;
  MessageButtons buttons = MessageButtons::Ok;
};

// What the file dialog returns when the user confirms a name.
struct FileChoice {
  std::string fileName;   // the full path
  std::string fileTitle;  // the name without its folder
};

struct FileDialogRequest {
  std::string filter;        // "description|pattern"
  std::string proposedName;  // the dialog's current file name
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // None when the user cancels.
  virtual std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest& request) = 0;
};

}  // namespace dotora
