#pragma once
// The platform on Windows without Qt: what the core needs from the system
// through Win32 alone (folders, files, colours, message boxes, launching,
// the companion hand-off). It serves Windows builds of the core and its
// checks; file dialogs, the clipboard and picture decoding come from the Qt
// shell, so here they report a cancel, an empty clipboard and an
// unreadable picture.
#ifdef _WIN32
#include "platform/Platform.h"

namespace dotora {

class Win32Platform : public Platform {
 public:
  // The editor's own window, sent as wParam of the companion notice.
  void SetOwnWindow(void* window) { ownWindow_ = window; }

  ColourWord SystemColour(int index) const override;
  std::string AppDataFolder() override;
  std::string DesktopFolder() override;
  std::string ProgramFolder() override;
  char PathSeparator() const override { return '\\'; }
  bool Exists(const std::string& path) override;
  FileStatus InspectFile(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  WriteOutcome WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) override;
  std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, std::size_t maxBytes) override;
  bool OpenLocalFile(const std::string& path) override;
  bool OpenAddress(const std::string& url) override;
  bool ActivateWindowByTitle(const std::string& title) override;
  bool SendCompanionMessage(const std::string& title, const std::string& text) override;
  LoadedPicture LoadPictureFile(const std::string& path, const PictureRequest& request) override;
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest&) override { return std::nullopt; }
  void PutClipboardPicture(const Picture&) override {}
  ClipboardPicture GetClipboardPicture(std::int64_t) override { return {}; }

 private:
  void* ownWindow_ = nullptr;
};

}  // namespace dotora
#endif
