// The file steps of Windows, each checked and its error code turned into
// the reason the user is told.
#ifdef _WIN32
#include <windows.h>

#include <atomic>

#include "platform/FileReplace.h"
#include "shell/win32/Win32Services.h"

namespace dotora {

namespace {
FileFailure FromCode(DWORD code) {
  const int number = static_cast<int>(code);
  switch (code) {
    case ERROR_SUCCESS:
      return {};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return {FileError::FolderMissing, number};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return {FileError::PermissionDenied, number};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return {FileError::DiskFull, number};
    case ERROR_WRITE_PROTECT:
      return {FileError::ReadOnlyFileSystem, number};
    case ERROR_DIRECTORY:
      return {FileError::IsFolder, number};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return {FileError::BadName, number};
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return {FileError::AlreadyExists, number};
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
      return {FileError::DiskError, number};
    default:
      return {FileError::Other, number};
  }
}

FileFailure LastError() { return FromCode(GetLastError()); }

std::string FolderOf(const std::string& path) {
  const auto cut = path.find_last_of("\\/");
  return cut == std::string::npos ? "." : path.substr(0, cut);
}

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

class Win32FileSteps final : public FileSteps {
 public:
  FileFailure CheckTarget(const std::string& path, std::string* resolved) override {
    *resolved = path;
    const DWORD attributes = GetFileAttributesW(win32::FilePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const FileFailure failure = LastError();
      return failure.error == FileError::FolderMissing ? FileFailure{} : failure;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {FileError::IsFolder, ERROR_DIRECTORY};
    if (attributes & FILE_ATTRIBUTE_READONLY) return {FileError::PermissionDenied, ERROR_ACCESS_DENIED};
    return {};
  }

  FileFailure CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) override {
    // The process number keeps two running editors apart, the counter two
    // saves of one process (dotora-ico's workers save at once); CREATE_NEW
    // never opens someone else's file. The name is short and its own: one
    // built from the target's would be too long when the target's name is
    // near the limit.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = FolderOf(target) + "\\~dotora-" + std::to_string(GetCurrentProcessId()) + "-" +
                               std::to_string(++counter) + ".tmp";
      // Shared for deletion only: an interrupted batch's handler may delete
      // the file while it is being written (it goes when the handle closes).
      const HANDLE file = CreateFileW(win32::FilePath(name).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) {
        temporary->handle = reinterpret_cast<std::intptr_t>(file);
        temporary->path = name;
        return {};
      }
      if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return LastError();
    }
    return {FileError::Other, ERROR_FILE_EXISTS};
  }

  FileFailure Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size, std::size_t* written) override {
    DWORD done = 0;
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!WriteFile(AsHandle(handle), data, chunk, &done, nullptr)) return LastError();
    *written = done;
    return {};
  }

  FileFailure Sync(std::intptr_t handle) override {
    return FlushFileBuffers(AsHandle(handle)) ? FileFailure{} : LastError();
  }

  FileFailure Close(std::intptr_t handle) override {
    return CloseHandle(AsHandle(handle)) ? FileFailure{} : LastError();
  }

  FileFailure Rename(const std::string& from, const std::string& to, bool replace) override {
    return MoveFileExW(win32::FilePath(from).c_str(), win32::FilePath(to).c_str(),
                       (replace ? MOVEFILE_REPLACE_EXISTING : 0) | MOVEFILE_WRITE_THROUGH)
               ? FileFailure{}
               : LastError();
  }

  void Remove(const std::string& path) override { DeleteFileW(win32::FilePath(path).c_str()); }

  // MOVEFILE_WRITE_THROUGH has already put the rename on the disk.
  FileFailure SyncFolderOf(const std::string&) override { return {}; }
};
}  // namespace

FileSteps& SystemFileSteps() {
  static Win32FileSteps steps;
  return steps;
}

}  // namespace dotora
#endif
