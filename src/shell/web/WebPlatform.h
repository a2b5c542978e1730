#pragma once
// The platform of the editor as a web page: its files live in the page's
// memory (the pictures the user opened or dropped, the icons it saved
// before they are downloaded), the page's script measures texts and opens
// addresses in a new tab, and the clipboard's picture is the one the
// script read before a paste. Nothing leaves the browser but a download.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "layout/DisplayScale.h"
#include "platform/FileReplace.h"
#include "platform/Platform.h"

namespace dotora {

class WebPlatform : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;

  // A file the user gave the page (opened or dropped), by its name alone:
  // its path in the page's memory.
  std::string AddUserFile(const std::string& name, std::vector<std::uint8_t> bytes);
  // The files written since the last call, in order (the script downloads
  // them), and their bytes.
  std::vector<std::string> TakeWrittenFiles();
  std::vector<std::uint8_t>* FileBytes(const std::string& path);
  // The picture the clipboard held when the script last read it (encoded
  // bytes); none when it held none or could not be read.
  void SetClipboardBytes(std::vector<std::uint8_t> bytes, std::string unreadable);
  // The picture a copy put on the clipboard, for the script to write there.
  const Picture* CopiedPicture() const { return copied_ ? &*copied_ : nullptr; }
  void ForgetCopiedPicture() { copied_.reset(); }

  // The display's scale the page draws at: texts are measured in its font.
  void UseDisplayScale(DisplayScale scale) { scale_ = scale; }
  // The window's font's size in pixels at that scale, as many pixels high
  // as its points take at the scale's dots an inch.
  int FontPixels() const;

  ColourWord SystemColour(int index) const override;
  int TextWidth(const std::string& utf8) const override;
  std::string AppDataFolder() override { return "/data"; }
  std::string DesktopFolder() override { return ""; }
  std::string ProgramFolder() override { return ""; }
  char PathSeparator() const override { return '/'; }
  bool Exists(const std::string& path) override;
  FileStatus InspectFile(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override { return a == b; }
  std::optional<std::string> FileIdentity(const std::string& path) override;
  std::string NameKey(const std::string& path) override { return path; }
  std::string HoldFolder(const std::string& folder) override { return folder; }
  FileSteps& Steps() override { return *steps_; }
  std::unique_ptr<OpenedPicture> OpenPictureFile(const std::string& path) override;
  bool OpenLocalFile(const std::string& path) override;
  bool OpenAddress(const std::string& url) override;
  bool CanReachOtherWindows() override { return false; }
  bool ActivateWindowByTitle(const std::string&) override { return false; }
  bool SendCompanionMessage(const std::string&, const std::string&) override { return false; }
  // The page answers every question itself, in its own dialogs, without
  // blocking: these are never asked.
  MessageAnswer ShowMessage(const MessageRequest&) override { return MessageAnswer::Cancel; }
  std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest&) override { return std::nullopt; }
  void PutClipboardPicture(const Picture& picture) override { copied_ = picture; }
  ClipboardPicture GetClipboardPicture(std::int64_t maxPixels) override;

  // The page's files: written through the same whole-or-nothing steps as
  // the desktop's, into memory.
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::set<std::string> folders{"/", "/data"};
  std::vector<std::string> written;

 private:
  std::unique_ptr<FileSteps> steps_;
  std::vector<std::uint8_t> clipboard_;
  std::string clipboardUnreadable_;
  std::optional<Picture> copied_;
  DisplayScale scale_;
};

}  // namespace dotora
