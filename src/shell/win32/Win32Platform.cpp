#include "shell/win32/Win32Platform.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <commdlg.h>
#include <objidl.h>

#include "io/ClipboardBytes.h"
#include "io/PictureProbe.h"
#include "shell/decoders/DecodeRequest.h"
#include "shell/decoders/ClipboardDecode.h"
#include "shell/decoders/PngStream.h"
#include "shell/win32/Win32PictureFile.h"
#include "shell/win32/Win32Pictures.h"

#include "platform/FileReplace.h"
#include "shell/win32/Win32Services.h"

namespace dotora {

ColourWord Win32Platform::SystemColour(int index) const { return win32::SystemColour(index); }
std::string Win32Platform::AppDataFolder() { return win32::ShellFolder(win32::kCsidlAppData, ownWindow_); }
std::string Win32Platform::DesktopFolder() { return win32::ShellFolder(win32::kCsidlDesktop, ownWindow_); }
std::string Win32Platform::ProgramFolder() { return win32::ProgramFolder(); }
bool Win32Platform::Exists(const std::string& path) { return win32::Exists(path); }

FileStatus Win32Platform::InspectFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win32::FilePath(path).c_str(), GetFileExInfoStandard, &data)) {
    return {GetLastError() == ERROR_ACCESS_DENIED ? FileStatus::Kind::NoPermission : FileStatus::Kind::Missing, 0};
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileStatus::Kind::Folder, 0};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return {FileStatus::Kind::Special, 0};
  return {FileStatus::Kind::Regular, (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}
bool Win32Platform::CreateFolder(const std::string& path) { return win32::CreateFolder(path); }

namespace {
// The volume and the file's number: one file has one pair, whatever its name.
std::optional<std::pair<DWORD, std::uint64_t>> VolumeAndNumber(const std::string& path) {
  const HANDLE handle =
      CreateFileW(win32::FilePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!ok) return std::nullopt;
  return std::make_pair(info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}
}  // namespace

bool Win32Platform::SameFile(const std::string& a, const std::string& b) {
  const auto first = VolumeAndNumber(a), second = VolumeAndNumber(b);
  return first && second && *first == *second;
}

std::optional<std::string> Win32Platform::FileIdentity(const std::string& path) {
  const auto file = VolumeAndNumber(path);
  if (!file) return std::nullopt;
  return std::to_string(file->first) + ":" + std::to_string(file->second);
}

std::string Win32Platform::NameKey(const std::string& path) {
  // The full path ("." and "..", slashes and the current folder resolved),
  // in capitals as NTFS and FAT compare names.
  const std::wstring wide = win32::Wide(path);
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  if (full.empty()) return path;
  full.resize(GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  if (!full.empty()) {
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, full.c_str(), static_cast<int>(full.size()), full.data(),
                  static_cast<int>(full.size()), nullptr, nullptr, 0);
  }
  // The folder by its identity (volume serial and file index), not its
  // spelling: "\\?\", "\\.\", a short 8.3 name or another route to one
  // folder is one folder.
  const std::size_t cut = full.find_last_of(L"\\/");
  if (cut != std::wstring::npos && cut > 0) {
    if (const auto folder = VolumeAndNumber(win32::Utf8(full.substr(0, cut + 1)))) {
      return std::to_string(folder->first) + ":" + std::to_string(folder->second) + "\\" +
             win32::Utf8(full.substr(cut + 1));
    }
  }
  return win32::Utf8(full);
}

// Windows reaches a folder by its path only; a handle open without leave
// to delete keeps the folder from being moved or renamed until the
// program ends, so the icons never land in a folder of the old name.
std::string Win32Platform::HoldFolder(const std::string& folder) {
  CreateFileW(win32::Wide(folder).c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  return folder;
}

bool Win32Platform::OpenLocalFile(const std::string& path) {
  return reinterpret_cast<INT_PTR>(
             ShellExecuteW(nullptr, L"open", win32::Wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

bool Win32Platform::OpenAddress(const std::string& url) { return OpenLocalFile(url); }

bool Win32Platform::ActivateWindowByTitle(const std::string& title) { return win32::ActivateWindow(title); }

bool Win32Platform::SendCompanionMessage(const std::string& title, const std::string& text) {
  return win32::SendCopyData(title, ownWindow_, text);
}

namespace {
// A picture file judged and decoded through one handle.
class Win32OpenedPicture : public OpenedPicture {
 public:
  Win32OpenedPicture(std::unique_ptr<win32::OpenFile> file, const Win32Platform& platform)
      : file_(std::move(file)), platform_(platform) {}

  FileStatus Status() override { return file_->Status(); }
  std::optional<std::vector<std::uint8_t>> ReadHead(std::size_t maxBytes) override {
    return file_->ReadAt(0, maxBytes);
  }

  LoadedPicture Decode(const PictureRequest& request) override {
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));  // a large picture takes a while
    win32::OpenFileSource source(*file_);
    LoadedPicture loaded = DecodeRequest(source, request, Resolve(request.background, &platform_));
    SetCursor(before);
    return loaded;
  }

 private:
  std::unique_ptr<win32::OpenFile> file_;
  const Win32Platform& platform_;
};
}  // namespace

std::unique_ptr<OpenedPicture> Win32Platform::OpenPictureFile(const std::string& path) {
  auto file = win32::OpenFile::Open(path);
  if (!file) return nullptr;
  return std::make_unique<Win32OpenedPicture>(std::move(file), *this);
}

std::optional<FileChoice> Win32Platform::ShowFileDialog(const FileDialogRequest& request, bool save) {
  BeforeModal();
  // "description|pattern" as the dialog's pairs of NUL-ended strings.
  std::wstring filter = win32::Wide(request.filter);
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  filter.push_back(L'\0');
  filter.push_back(L'\0');
  std::wstring file = win32::Wide(request.proposedName);
  file.resize(std::max<size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = static_cast<HWND>(ownWindow_);
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  // No extension is added, and the editor asks its own overwrite question.
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | (save ? 0 : OFN_FILEMUSTEXIST);
  if (!(save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn))) return std::nullopt;
  const std::wstring path(file.c_str());
  return FileChoice{win32::Utf8(path), win32::Utf8(path.substr(ofn.nFileOffset))};
}

std::optional<FileChoice> Win32Platform::ShowSaveDialog(const FileDialogRequest& request) {
  return ShowFileDialog(request, true);
}

std::optional<FileChoice> Win32Platform::ShowOpenDialog(const FileDialogRequest& request) {
  return ShowFileDialog(request, false);
}

void Win32Platform::PutClipboardPicture(const Picture& picture) { win32::PutClipboardDib(ownWindow_, picture); }

namespace {
// One clipboard format's data as a picture: too large unread, or judged
// and decoded; none when the format is not there.
template <typename Decode>
std::optional<ClipboardPicture> PictureOf(const win32::ClipboardData& data, Decode decode) {
  if (data.tooLarge) return ClipboardPicture{ClipboardPicture::Kind::TooLarge, {}, {}};
  if (!data.bytes) return std::nullopt;
  return decode(*data.bytes);
}
}  // namespace

ClipboardPicture Win32Platform::GetClipboardPicture(std::int64_t maxPixels) {
  // A PNG first, judged and decoded as every PNG is; the bitmap beside it
  // when the PNG does not read.
  const auto fromPng = PictureOf(win32::ClipboardPng(ownWindow_), [maxPixels](const auto& png) {
    // Other bytes under the name "PNG" (a JPEG) are not a PNG, whatever
    // their size.
    if (PictureTypeOf(png) != PictureType::Png)
      return ClipboardPicture{ClipboardPicture::Kind::Unreadable, {}, "PNG ではありません"};
    const ClipboardJudgement judged = JudgeClipboardBytes(png, maxPixels);
    if (judged.answer) return *judged.answer;
    return DecodeClipboardPicture(png, judged);
  });
  // A PNG that reads, or one too large to paste, is the answer: the
  // bitmap beside it is not copied.
  if (fromPng && (fromPng->kind == ClipboardPicture::Kind::Picture || fromPng->kind == ClipboardPicture::Kind::TooLarge))
    return *fromPng;
  const auto fromBitmap = PictureOf(win32::ClipboardDib(ownWindow_),
                                    [maxPixels](const auto& dib) { return ClipboardPictureOfDib(dib, maxPixels); });
  return ChooseClipboardPicture(fromPng, fromBitmap);
}

MessageAnswer Win32Platform::ShowMessage(const MessageRequest& request) {
  BeforeModal();
  UINT type = MB_ICONEXCLAMATION;
  if (request.buttons == MessageButtons::YesNo) type |= MB_YESNO | MB_DEFBUTTON1;
  if (request.buttons == MessageButtons::YesNoCancel) type |= MB_YESNOCANCEL | MB_DEFBUTTON1;
  switch (MessageBoxW(static_cast<HWND>(ownWindow_), win32::Wide(request.text).c_str(),
                      win32::Wide(request.title).c_str(), type)) {
    case IDYES:
      return MessageAnswer::Yes;
    case IDNO:
      return MessageAnswer::No;
    case IDCANCEL:
      return MessageAnswer::Cancel;
    default:
      return MessageAnswer::Ok;
  }
}

}  // namespace dotora
#endif
