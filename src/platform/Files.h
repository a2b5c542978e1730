#pragma once
// Folders and files: where the editor's folders are, what a path names,
// and writing a file whole or not at all. The writes are made of the
// system's file steps in one order, written once here (FileReplace); a
// system supplies its steps.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileReplace.h"
#include "platform/Outcome.h"

namespace dotora {

// A file written whole: with a warning, in Japanese, when it is in place
// but could not be confirmed on the disk.
struct Written {
  std::string warning;
};
using WriteOutcome = Outcome<Written>;
// What the user is told of a write: why it failed, or its warning (empty
// for a write confirmed on the disk).
inline const std::string& TextOf(const WriteOutcome& outcome) {
  return outcome.Ok() ? outcome.Value().warning : outcome.Why().message;
}

// The outcome of a safe replacement: a file written and in place whose
// folder could not be flushed is saved, with a warning; any other failure
// is a refusal saying why.
inline WriteOutcome OutcomeOf(const FileFailure& failure) {
  if (!failure) return Written{};
  if (failure.error == FileError::NotFlushed) return Written{FileFailureText(failure)};
  return Refusal{FileFailureText(failure)};
}

// What kind of thing a path names, found without opening it (opening a
// named pipe or a device can block for ever).
struct FileStatus {
  enum class Kind { Regular, Folder, Special, Missing, NoPermission } kind = Kind::Missing;
  std::uint64_t size = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  virtual std::string AppDataFolder() = 0;  // empty when it cannot be found
  virtual std::string DesktopFolder() = 0;  // empty when it cannot be found
  virtual std::string ProgramFolder() = 0;  // no trailing separator
  virtual char PathSeparator() const = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual FileStatus InspectFile(const std::string& path) = 0;
  virtual bool CreateFolder(const std::string& path) = 0;
  // Whether two paths name one existing file (through links, "." and "..",
  // or another spelling of the name).
  virtual bool SameFile(const std::string& a, const std::string& b) = 0;
  // The existing file a path names, as a key one file has under every
  // name it goes by (links included); none when nothing is there.
  virtual std::optional<std::string> FileIdentity(const std::string& path) = 0;
  // A key equal for every spelling of one name in one folder, whether or
  // not a file has it yet: the folder's identity and the name (on Windows
  // without case, as its file systems compare names).
  virtual std::string NameKey(const std::string& path) = 0;
  // A path that reaches the folder for the rest of the run, even once it
  // has been moved or renamed; the folder's own path where the system
  // offers none (there the folder may be kept from moving instead).
  virtual std::string HoldFolder(const std::string& folder) = 0;

  // The system's file steps the writes below are made of.
  virtual FileSteps& Steps() = 0;
  // Writes the whole file or nothing: on failure an existing file keeps its
  // bytes, a new one is not created, and the outcome says why in Japanese.
  WriteOutcome WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
  // The same for a new file only: when a file has the name by the time
  // the bytes would be put in place (another program wrote one
  // meanwhile), it is kept, nothing is written, and the outcome says so.
  WriteOutcome WriteNewFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
  // Whether WriteFileAtomically could replace the file, found without
  // writing: a read-only file, a folder of that name or a link loop is
  // refused.
  Outcome<> CheckReplaceable(const std::string& path);
};

}  // namespace dotora
