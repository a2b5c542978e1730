#pragma once
// A scriptable platform for tests: folders and colours are settable, files
// live in memory, dialogs answer from queues and every message is recorded.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/FileReplace.h"
#include "platform/Platform.h"

namespace dotora {

class FakePlatform : public Platform {
 public:
  // The stand-in desktop colour, deliberately not a palette colour.
  ColourWord desktopColour = MakeColour(58, 110, 165);
  ColourWord windowColour = kWhite;
  std::string appDataFolder = "/home/u1/.local/share";
  std::string desktopFolder = "/home/u1/Desktop";
  std::string programFolder = "/opt/apps/Editor";
  std::set<std::string> folders;
  std::set<std::string> unwritableFolders;
  std::map<std::string, std::vector<std::uint8_t>> files;
  // Writes to these paths fail for the given reason and change nothing.
  std::map<std::string, FileFailure> failingWrites;
  bool createFolderFails = false;
  // Files no write may replace, as a read-only file on a disk.
  std::set<std::string> readOnlyFiles;

  std::deque<MessageAnswer> messageAnswers;  // default: Ok / Yes
  std::vector<MessageRequest> messages;
  std::deque<std::optional<FileChoice>> saveDialogAnswers;  // default: cancel
  std::deque<std::optional<FileChoice>> openDialogAnswers;  // default: cancel
  std::vector<FileDialogRequest> saveDialogRequests;
  std::vector<FileDialogRequest> openDialogRequests;
  std::vector<std::string> createdFolders;
  // Launches and the companion.
  std::vector<std::string> openedFiles, openedAddresses;
  bool launchFails = false;
  std::set<std::string> topLevelWindows;  // titles of other programs' windows
  std::vector<std::string> activatedWindows;
  std::vector<std::pair<std::string, std::string>> sentMessages;  // title, text
  // Pictures the loader can decode, by path; others are unreadable.
  std::map<std::string, Picture> pictures;
  std::set<std::string> tooLargePictures;
  std::vector<std::string> loadRequests;
  std::vector<PictureRequest> pictureRequests;
  // Paths that are not regular files (pipes, devices), or not readable.
  std::set<std::string> specialFiles, unreadableFiles;
  // Files whose opening fails although they are there.
  std::set<std::string> unopenableFiles;
  // Called after an opened picture's bytes were read: a test changes the
  // file behind the name there, between judging and decoding.
  std::function<void(const std::string& path)> afterHeadRead;
  // The clipboard: a picture, or none (text only), or a claimed size.
  std::optional<Picture> clipboard;
  std::int64_t clipboardClaimedPixels = 0;  // > 0: a picture of this many pixels, not decoded
  std::string clipboardUnreadable;          // not empty: a picture in a form that cannot be read, and why
  int clipboardWrites = 0;

  ColourWord SystemColour(int index) const override;
  // Six pixels a character, as digits are in the window's font on Windows.
  int TextWidth(const std::string& utf8) const override;
  mutable int textWidthsAsked = 0;
  std::string AppDataFolder() override { return appDataFolder; }
  std::string DesktopFolder() override { return desktopFolder; }
  std::string ProgramFolder() override { return programFolder; }
  char PathSeparator() const override { return '/'; }
  bool Exists(const std::string& path) override;
  FileStatus InspectFile(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override { return a == b && files.count(a) > 0; }
  std::optional<std::string> FileIdentity(const std::string& path) override;
  std::string NameKey(const std::string& path) override { return path; }
  // The path a held folder is reached by: as scripted, else the folder's own.
  std::map<std::string, std::string> heldFolders;
  std::string HoldFolder(const std::string& folder) override {
    const auto held = heldFolders.find(folder);
    return held == heldFolders.end() ? folder : held->second;
  }
  // The file steps of files in memory: a folder or read-only file refuses
  // the check, an unwritable folder the temporary file, and a failing
  // write its bytes; a file is replaced by a rename, as on a disk.
  FileSteps& Steps() override;
  std::unique_ptr<OpenedPicture> OpenPictureFile(const std::string& path) override;
  bool OpenLocalFile(const std::string& path) override;
  bool OpenAddress(const std::string& url) override;
  bool otherWindowsReachable = true;
  bool CanReachOtherWindows() override { return otherWindowsReachable; }
  bool ActivateWindowByTitle(const std::string& title) override;
  bool SendCompanionMessage(const std::string& title, const std::string& text) override;
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest& request) override;
  std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest& request) override;

  void PutClipboardPicture(const Picture& picture) override;
  ClipboardPicture GetClipboardPicture(std::int64_t maxPixels) override;

  // Builds the choice a dialog returns for a full path.
  static FileChoice Choice(const std::string& path);

 private:
  std::unique_ptr<FileSteps> steps_;
};

}  // namespace dotora
