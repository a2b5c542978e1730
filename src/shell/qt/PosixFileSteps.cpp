// The file steps of a POSIX system, each checked and its errno turned into
// the reason the user is told.
#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/FileReplace.h"

namespace dotora {

namespace {
FileFailure FromErrno(int code) {
  switch (code) {
    case 0:
      return {};
    case ENOENT:
    case ENOTDIR:
      return {FileError::FolderMissing, code};
    case EACCES:
    case EPERM:
      return {FileError::PermissionDenied, code};
    case ENOSPC:
    case EDQUOT:
      return {FileError::DiskFull, code};
    case EROFS:
      return {FileError::ReadOnlyFileSystem, code};
    case EISDIR:
      return {FileError::IsFolder, code};
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
    case ELOOP:
      return {FileError::BadName, code};
    case EIO:
      return {FileError::DiskError, code};
    case EEXIST:
      return {FileError::AlreadyExists, code};
    default:
      return {FileError::Other, code};
  }
}

FileFailure LastError() { return FromErrno(errno); }

std::string FolderOf(const std::string& path) {
  const auto cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

// The path a chain of symbolic links ends at, whether or not a file is there
// yet; a relative link is taken from the folder of the link.
FileFailure FollowLinks(const std::string& path, std::string* end) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      *end = current;
      return {};
    }
    char pointed[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), pointed, sizeof pointed - 1);
    if (length < 0) return LastError();
    pointed[length] = '\0';
    current = pointed[0] == '/' ? std::string(pointed) : FolderOf(current) + "/" + pointed;
  }
  return FromErrno(ELOOP);  // links that point at one another
}

// The mode a newly created file gets from this process's umask.
mode_t NewFileMode() {
  // The process's umask, read once: reading it means setting it, which two
  // threads saving at once must not do in turns.
  static const mode_t mask = [] {
    const mode_t m = umask(0);
    umask(m);
    return m;
  }();
  return 0666 & ~mask;
}

class PosixFileSteps final : public FileSteps {
 public:
  FileFailure CheckTarget(const std::string& path, std::string* resolved) override {
    // An icon reached through a link is written where the link points, even
    // where nothing is yet: the link itself is never replaced by a file.
    if (const FileFailure failure = FollowLinks(path, resolved)) return failure;
    struct stat target {};
    if (stat(resolved->c_str(), &target) != 0) return errno == ENOENT ? FileFailure{} : LastError();
    if (S_ISDIR(target.st_mode)) return {FileError::IsFolder, EISDIR};
    if (!S_ISREG(target.st_mode)) return {FileError::PermissionDenied, EPERM};
    // A file nobody may write is not replaced behind its owner's back,
    // even by a user (such as root) whom the system would let.
    if ((target.st_mode & 0222) == 0) return {FileError::PermissionDenied, EACCES};
    // Nor one this user may not write, though the folder would let a
    // rename replace it.
    if (access(resolved->c_str(), W_OK) != 0) return LastError();
    return {};
  }

  FileFailure CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) override {
    // A short name of its own: one built from the target's would be too long
    // for the file system when the target's name is near the limit.
    std::string name = FolderOf(target) + "/.dotora-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat existing {};
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
    if (fchmod(fd, mode) != 0) {
      const FileFailure failure = LastError();
      close(fd);
      unlink(name.c_str());
      return failure;
    }
    temporary->handle = fd;
    temporary->path = name;
    return {};
  }

  FileFailure Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size, std::size_t* written) override {
    ssize_t n;
    do {
      n = write(static_cast<int>(handle), data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return LastError();
    *written = static_cast<std::size_t>(n);
    return {};
  }

  FileFailure Sync(std::intptr_t handle) override {
    return fsync(static_cast<int>(handle)) == 0 ? FileFailure{} : LastError();
  }

  FileFailure Close(std::intptr_t handle) override {
    // The descriptor is gone after close, even when it reports an error.
    return close(static_cast<int>(handle)) == 0 ? FileFailure{} : LastError();
  }

  FileFailure Rename(const std::string& from, const std::string& to, bool replace) override {
    if (replace) return rename(from.c_str(), to.c_str()) == 0 ? FileFailure{} : LastError();
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    // A file system without the no-replace rename: a new link cannot
    // replace either; then the temporary name goes.
    if (link(from.c_str(), to.c_str()) != 0) return LastError();
    unlink(from.c_str());
    return {};
  }

  void Remove(const std::string& path) override { unlink(path.c_str()); }

  FileFailure SyncFolderOf(const std::string& path) override {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    FileFailure failure;
    // Some file systems cannot flush a folder at all; nothing is lost then.
    if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS) failure = LastError();
    close(fd);
    return failure;
  }
};
}  // namespace

FileSteps& SystemFileSteps() {
  static PosixFileSteps steps;
  return steps;
}

}  // namespace dotora
