#include "shell/win32/Win32Platform.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/FileReplace.h"
#include "shell/win32/Win32Services.h"

namespace dotora {

namespace {
std::optional<std::vector<std::uint8_t>> ReadUpTo(const std::string& path, std::size_t maxBytes) {
  FILE* f = _wfopen(win32::Wide(path).c_str(), L"rb");
  if (f == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  while (bytes.size() < maxBytes) {
    const size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
    const size_t got = std::fread(chunk, 1, want, f);
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (got < want) break;
  }
  std::fclose(f);
  return bytes;
}
}  // namespace

ColourWord Win32Platform::SystemColour(int index) const { return win32::SystemColour(index); }
std::string Win32Platform::AppDataFolder() { return win32::ShellFolder(win32::kCsidlAppData, ownWindow_); }
std::string Win32Platform::DesktopFolder() { return win32::ShellFolder(win32::kCsidlDesktop, ownWindow_); }
std::string Win32Platform::ProgramFolder() { return win32::ProgramFolder(); }
bool Win32Platform::Exists(const std::string& path) { return win32::Exists(path); }

FileStatus Win32Platform::InspectFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win32::Wide(path).c_str(), GetFileExInfoStandard, &data)) {
    return {GetLastError() == ERROR_ACCESS_DENIED ? FileStatus::Kind::NoPermission : FileStatus::Kind::Missing, 0};
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileStatus::Kind::Folder, 0};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return {FileStatus::Kind::Special, 0};
  return {FileStatus::Kind::Regular, (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}
bool Win32Platform::CreateFolder(const std::string& path) { return win32::CreateFolder(path); }

WriteOutcome Win32Platform::WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const FileFailure failure = ReplaceFileContents(SystemFileSteps(), path, bytes);
  return {!failure, FileFailureText(failure)};
}

std::optional<std::vector<std::uint8_t>> Win32Platform::ReadFileHead(const std::string& path, std::size_t maxBytes) {
  return ReadUpTo(path, maxBytes);
}

bool Win32Platform::OpenLocalFile(const std::string& path) {
  return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", win32::Wide(path).c_str(), nullptr, nullptr,
                                                 SW_SHOWNORMAL)) > 32;
}

bool Win32Platform::OpenAddress(const std::string& url) { return OpenLocalFile(url); }

bool Win32Platform::ActivateWindowByTitle(const std::string& title) { return win32::ActivateWindow(title); }

bool Win32Platform::SendCompanionMessage(const std::string& title, const std::string& text) {
  return win32::SendCopyData(title, ownWindow_, text);
}

LoadedPicture Win32Platform::LoadPictureFile(const std::string&, const PictureRequest&) {
  return {LoadedPicture::Status::Unreadable, {}, "no picture decoder in this build"};
}

MessageAnswer Win32Platform::ShowMessage(const MessageRequest& request) {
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
