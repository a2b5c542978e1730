#pragma once
// The real platform: Qt's file system, dialogs and message boxes, with the
// system colours this desktop has (fixed stand-ins where it has none).
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Platform.h"

namespace dotora {

class QtPlatform : public Platform {
 public:
  // Dialogs and message boxes are modal to this window.
  void SetDialogParent(QWidget* parent) { parent_ = parent; }
  // Runs before any modal dialog or message box, so the window shows the
  // state the command reached before it asks.
  void SetBeforeModal(std::function<void()> hook) { beforeModal_ = std::move(hook); }
  // How the window measures its label texts (in the font it draws them
  // with); without one, in the toolkit's font at 100 %.
  void SetTextMeasure(std::function<int(const std::string&)> measure) { measure_ = std::move(measure); }

  ColourWord SystemColour(int index) const override;
  int TextWidth(const std::string& utf8) const override;
  std::string AppDataFolder() override;
  std::string DesktopFolder() override;
  std::string ProgramFolder() override;
  char PathSeparator() const override;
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
  bool CanReachOtherWindows() override;
  bool ActivateWindowByTitle(const std::string& title) override;
  bool SendCompanionMessage(const std::string& title, const std::string& text) override;
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest& request) override;
  std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest& request) override;
  void PutClipboardPicture(const Picture& picture) override;
  ClipboardPicture GetClipboardPicture(std::int64_t maxPixels) override;

 private:
  void BeforeModal() const {
    if (beforeModal_) beforeModal_();
  }

  QPointer<QWidget> parent_;
  std::function<void()> beforeModal_;
  std::function<int(const std::string&)> measure_;
};

}  // namespace dotora
