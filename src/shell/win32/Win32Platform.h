#pragma once
// The platform on Windows through Win32 alone: folders and files, system
// colours, message boxes and the common file dialogs, the clipboard as a
// device-independent bitmap, picture files decoded by the shared decoders,
// launching by the shell's "open" verb, and the companion hand-off.
#ifdef _WIN32
#include <functional>

#include "platform/Platform.h"

namespace dotora {

class Win32Platform : public Platform {
 public:
  // The editor's own window, sent as wParam of the companion notice.
  void SetOwnWindow(void* window) { ownWindow_ = window; }

  ColourWord SystemColour(int index) const override;
  int TextWidth(const std::string& utf8) const override { return measureText_ ? measureText_(utf8) : 0; }
  std::string AppDataFolder() override;
  std::string DesktopFolder() override;
  std::string ProgramFolder() override;
  char PathSeparator() const override { return '\\'; }
  bool Exists(const std::string& path) override;
  FileStatus InspectFile(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override;
  std::optional<std::string> FileIdentity(const std::string& path) override;
  std::string NameKey(const std::string& path) override;
  std::string HoldFolder(const std::string& folder) override;
  FileSteps& Steps() override { return SystemFileSteps(); }
  std::unique_ptr<OpenedPicture> OpenPictureFile(const std::string& path) override;
  bool OpenLocalFile(const std::string& path) override;
  bool OpenAddress(const std::string& url) override;
  bool CanReachOtherWindows() override { return true; }
  bool ActivateWindowByTitle(const std::string& title) override;
  bool SendCompanionMessage(const std::string& title, const std::string& text) override;
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest& request) override;
  std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest& request) override;
  void PutClipboardPicture(const Picture& picture) override;
  ClipboardPicture GetClipboardPicture(std::int64_t maxPixels) override;

  // Runs before any modal dialog or message box, so the window shows the
  // state the command reached before it asks.
  void SetBeforeModal(std::function<void()> hook) { beforeModal_ = std::move(hook); }
  // Measures label text in the window's own font.
  void SetTextMeasure(std::function<int(const std::string&)> measure) { measureText_ = std::move(measure); }

 private:
  void BeforeModal() const {
    if (beforeModal_) beforeModal_();
  }
  std::optional<FileChoice> ShowFileDialog(const FileDialogRequest& request, bool save);

  void* ownWindow_ = nullptr;
  std::function<void()> beforeModal_;
  std::function<int(const std::string&)> measureText_;
};

}  // namespace dotora
#endif
