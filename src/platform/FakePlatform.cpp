/*
 * Answers platform calls from public fields a test fills in beforehand, and appends requests to
 * public lists the test reads afterwards. Paths are plain keys compared byte for byte, so links
 * and other spellings play no part. Writes reach the files map through one FakeFileSteps, which
 * consults the fault fields at the moment of a step. An opened picture instead works from copies
 * taken when it was opened.
 */
#include "platform/FakePlatform.h"

#include <algorithm>

#include "platform/MemoryFiles.h"

namespace dotora {

// Counts only bytes that start a UTF-8 character: "añ" is three bytes, the last of them (B1) is
// skipped, and the width is 12.
int FakePlatform::TextWidth(const std::string& utf8) const {
  ++textWidthsAsked;
  int characters = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation byte
  return 6 * characters;
}

ColourWord FakePlatform::SystemColour(int index) const {
  return index == 1 ? desktopColour : index == 5 ? windowColour : kWhite;
}

bool FakePlatform::Exists(const std::string& path) {
  return folders.count(path) > 0 || files.count(path) > 0 || specialFiles.count(path) > 0;
}

// Creating a folder twice succeeds both times: the set keeps one entry, while createdFolders
// records both calls. Parent folders are not required.
bool FakePlatform::CreateFolder(const std::string& path) {
  if (createFolderFails) return false;
  folders.insert(path);
  createdFolders.push_back(path);
  return true;
}

// The path itself serves as the key, which agrees with SameFile; a folder or special file has
// none.
std::optional<std::string> FakePlatform::FileIdentity(const std::string& path) {
  if (files.count(path) == 0) return std::nullopt;
  return path;
}

namespace {
// The fake's files, with the faults a test sets on it.
class FakeFileSteps final : public MemoryFileSteps {
 public:
  // The base keeps references to the platform's own containers, so files and folders a test adds
  // later are seen.
  explicit FakeFileSteps(FakePlatform& platform) : MemoryFileSteps(platform.files, platform.folders), p_(platform) {}

 protected:
  FileFailure WhyNotReplace(const std::string& path) override {
    if (p_.readOnlyFiles.count(path) > 0) return {FileError::PermissionDenied, 13};
    return {};
  }
  FileFailure WhyNotCreateIn(const std::string& folder) override {
    if (p_.unwritableFolders.count(folder) > 0) return {FileError::PermissionDenied, 13};
    return {};
  }
  // Looked up by the final name, not the temporary one, so a test scripts a failure without
  // knowing how temporaries are named.
  FileFailure WhyNotWrite(const std::string& target) override {
    const auto failing = p_.failingWrites.find(target);
    return failing == p_.failingWrites.end() ? FileFailure{} : failing->second;
  }

 private:
  FakePlatform& p_;
};
}  // namespace

FileSteps& FakePlatform::Steps() {
  // Built on first use and then kept, because the steps hold the open temporaries and the handle
  // counter between calls.
  if (!steps_) steps_ = std::make_unique<FakeFileSteps>(*this);
  return *steps_;
}

namespace {
// The file as it was when opened: later changes to the fake's files (a test
// swapping the file behind the name) do not reach it.
class FakeOpenedPicture : public OpenedPicture {
 public:
  // Members are initialised in declaration order, so path_ is already filled when the status and
  // bytes are looked up by it. The path must be in files, or at() throws; OpenPictureFile checks
  // that first.
  FakeOpenedPicture(FakePlatform& platform, std::string path)
      : platform_(platform),
        path_(std::move(path)),
        status_(platform.InspectFile(path_)),
        bytes_(platform.files.at(path_)),
        tooLarge_(platform.tooLargePictures.count(path_) > 0) {
    if (auto it = platform.pictures.find(path_); it != platform.pictures.end()) picture_ = it->second;
  }

  FileStatus Status() override { return status_; }

  std::optional<std::vector<std::uint8_t>> ReadHead(std::size_t maxBytes) override {
    // Clamped to what the file holds: three bytes with a maxBytes of 8 give three. The copy is
    // made before the hook runs, so a change made there cannot alter the head returned.
    std::vector<std::uint8_t> head(bytes_.begin(),
                                   bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, bytes_.size())));
    if (platform_.afterHeadRead) platform_.afterHeadRead(path_);
    return head;
  }

  LoadedPicture Decode(const PictureRequest& request) override {
    platform_.loadRequests.push_back(path_);
    platform_.pictureRequests.push_back(request);
    // Tested before the picture, so a path listed as too large is refused even when it has a
    // decodable picture.
    if (tooLarge_) return {LoadedPicture::Status::TooLarge, {}, "too large"};
    if (!picture_) return {LoadedPicture::Status::Unreadable, {}, "unsupported format"};
    return {LoadedPicture::Status::Ok, *picture_, {}};
  }

 private:
  FakePlatform& platform_;
  std::string path_;
  FileStatus status_;
  std::vector<std::uint8_t> bytes_;
  std::optional<Picture> picture_;
  bool tooLarge_;
};
}  // namespace

std::unique_ptr<OpenedPicture> FakePlatform::OpenPictureFile(const std::string& path) {
  if (files.count(path) == 0 || unopenableFiles.count(path) > 0) return nullptr;
  return std::make_unique<FakeOpenedPicture>(*this, path);
}

// A failed launch is not recorded, so openedFiles holds successful ones only.
bool FakePlatform::OpenLocalFile(const std::string& path) {
  if (launchFails) return false;
  openedFiles.push_back(path);
  return true;
}

bool FakePlatform::OpenAddress(const std::string& url) {
  if (launchFails) return false;
  openedAddresses.push_back(url);
  return true;
}

bool FakePlatform::ActivateWindowByTitle(const std::string& title) {
  if (topLevelWindows.count(title) == 0) return false;
  activatedWindows.push_back(title);
  return true;
}

bool FakePlatform::SendCompanionMessage(const std::string& title, const std::string& text) {
  if (topLevelWindows.count(title) == 0) return false;
  sentMessages.emplace_back(title, text);
  return true;
}

FileStatus FakePlatform::InspectFile(const std::string& path) {
  // The first match wins: a path both special and a folder is special. Unreadable counts only for
  // a path that is also in files; otherwise it is Missing.
  if (specialFiles.count(path) > 0) return {FileStatus::Kind::Special, 0};
  if (folders.count(path) > 0) return {FileStatus::Kind::Folder, 0};
  auto it = files.find(path);
  if (it == files.end()) return {FileStatus::Kind::Missing, 0};
  if (unreadableFiles.count(path) > 0) return {FileStatus::Kind::NoPermission, it->second.size()};
  return {FileStatus::Kind::Regular, it->second.size()};
}

MessageAnswer FakePlatform::ShowMessage(const MessageRequest& request) {
  messages.push_back(request);
  // Queued answers are used up in order and are not checked against the buttons asked for; the
  // default applies once the queue is empty.
  if (!messageAnswers.empty()) {
    const MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

std::optional<FileChoice> FakePlatform::ShowSaveDialog(const FileDialogRequest& request) {
  saveDialogRequests.push_back(request);
  if (saveDialogAnswers.empty()) return std::nullopt;
  // A queued answer may itself be empty, so a test can script a cancel followed by a choice.
  auto answer = saveDialogAnswers.front();
  saveDialogAnswers.pop_front();
  return answer;
}

std::optional<FileChoice> FakePlatform::ShowOpenDialog(const FileDialogRequest& request) {
  openDialogRequests.push_back(request);
  if (openDialogAnswers.empty()) return std::nullopt;
  auto answer = openDialogAnswers.front();
  openDialogAnswers.pop_front();
  return answer;
}

void FakePlatform::PutClipboardPicture(const Picture& picture) {
  clipboard = picture;
  // A claimed size left from earlier would make GetClipboardPicture report TooLarge instead of
  // this picture.
  clipboardClaimedPixels = 0;
  ++clipboardWrites;
}

ClipboardPicture FakePlatform::GetClipboardPicture(std::int64_t maxPixels) {
  if (clipboardClaimedPixels > maxPixels) return {ClipboardPicture::Kind::TooLarge, {}, {}};
  if (!clipboardUnreadable.empty()) return {ClipboardPicture::Kind::Unreadable, {}, clipboardUnreadable};
  if (!clipboard) return {};
  // Widened before multiplying, so a large width times height is not cut to 32 bits. A picture of
  // exactly maxPixels still passes.
  if (static_cast<std::int64_t>(clipboard->width) * clipboard->height > maxPixels)
    return {ClipboardPicture::Kind::TooLarge, {}, {}};
  return {ClipboardPicture::Kind::Picture, *clipboard, {}};
}

// "/a/b.txt" gives the title "b.txt"; a name without a slash is its own title.
FileChoice FakePlatform::Choice(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return {path, cut == std::string::npos ? path : path.substr(cut + 1)};
}

}  // namespace dotora
