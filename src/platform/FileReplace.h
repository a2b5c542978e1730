#pragma once
// Replacing a file's contents so that it either holds all the new bytes or
// stays exactly as it was: the bytes go into a temporary file beside the
// target, every write is checked, the file is flushed to the disk and
// closed, and only then renamed over the target; the folder is flushed
// after the rename so the new name survives a power loss too. The steps
// themselves belong to the operating system (FileSteps); the order and the
// clean-up on every failure live here, once, for every system.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dotora {

// Why a file step failed, in the terms the user is told.
enum class FileError {
  None,
  FolderMissing,       // the folder of the target does not exist
  PermissionDenied,    // no right to write there, or a read-only file
  DiskFull,            // no space left (or over quota)
  ReadOnlyFileSystem,  // the disk is mounted or marked read-only
  IsFolder,            // the target is a folder
  BadName,             // a name the file system refuses
  DiskError,           // the device reported an input/output error
  NotFlushed,          // written and in place, but the folder could not be flushed to the disk
  AlreadyExists,       // a file of that name appeared where none was to be replaced
  Interrupted,         // the program is ending (Ctrl+C, a kill): no new file is begun
  Other,
};

struct FileFailure {
  FileError error = FileError::None;
  int code = 0;  // the system's own error number, for Other
  explicit operator bool() const { return error != FileError::None; }
};

// The reason, in Japanese, as the failure message shows it.
std::string FileFailureText(const FileFailure& failure);

// One open temporary file beside the target.
struct TemporaryFile {
  std::intptr_t handle = -1;
  std::string path;
};

// The operating system's file steps a replacement is made of.
class FileSteps {
 public:
  virtual ~FileSteps() = default;
  // The file the bytes really go to (a symbolic link is followed), or why
  // the target cannot be replaced (a folder, a read-only file).
  virtual FileFailure CheckTarget(const std::string& path, std::string* resolved) = 0;
  // Creates a new, uniquely named file in the target's folder, with the
  // permissions the target has (or a new file gets).
  virtual FileFailure CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) = 0;
  // Writes some of the bytes; *written tells how many (a short write is allowed).
  virtual FileFailure Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size, std::size_t* written) = 0;
  virtual FileFailure Sync(std::intptr_t handle) = 0;
  virtual FileFailure Close(std::intptr_t handle) = 0;
  // Puts `from` in the place of `to`. Without `replace`, a file already
  // named `to` is kept and the rename fails with AlreadyExists, in one
  // step no other program can come between.
  virtual FileFailure Rename(const std::string& from, const std::string& to, bool replace) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Flushes the folder that holds `path`, so a rename in it is on the disk.
  virtual FileFailure SyncFolderOf(const std::string& path) = 0;
};

// The steps of the system the program runs on.
FileSteps& SystemFileSteps();

// Why `path` could not be replaced, found without writing anything (a
// folder, a read-only file, a link loop); none when it may be tried.
FileFailure CheckReplaceable(FileSteps& steps, const std::string& path);

// Replaces `path` with `bytes`, whole or not at all.
FileFailure ReplaceFileContents(FileSteps& steps, const std::string& path, const std::vector<std::uint8_t>& bytes);
// Writes `bytes` as the new file `path`, whole or not at all, never over a
// file of that name, even one that appears while the bytes are written.
FileFailure WriteNewFileContents(FileSteps& steps, const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace dotora
