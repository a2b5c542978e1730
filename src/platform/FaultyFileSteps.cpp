/*
 * Returns the chosen failure in place of one step and forwards the others to the real steps. With
 * no step chosen, none matches and writes are at most shortened.
 */
#include "platform/FaultyFileSteps.h"

namespace dotora {

FileFailure FaultyFileSteps::CheckTarget(const std::string& path, std::string* resolved) {
  if (Fails(FileStep::CheckTarget)) return failure;
  return real_.CheckTarget(path, resolved);
}

FileFailure FaultyFileSteps::CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) {
  if (Fails(FileStep::CreateTemporary)) return failure;
  return real_.CreateTemporaryBeside(target, temporary);
}

FileFailure FaultyFileSteps::Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size,
                                   std::size_t* written) {
  if (Fails(FileStep::Write)) return failure;
  if (Fails(FileStep::ShortWrite)) {
    // Of 100 bytes, 50 are written and the next call fails. A single byte fails at once, as half
    // of it would be zero bytes, which WriteAll reports as a full disk.
    if (shortWriteDone_ || size < 2) return failure;
    shortWriteDone_ = true;
    return real_.Write(handle, data, size / 2, written);
  }
  // With a limit of 4, ten bytes take three calls: 4, 4 and 2.
  if (writeLimit > 0 && size > writeLimit) size = writeLimit;
  return real_.Write(handle, data, size, written);
}

FileFailure FaultyFileSteps::Sync(std::intptr_t handle) {
  if (Fails(FileStep::Sync)) return failure;
  return real_.Sync(handle);
}

FileFailure FaultyFileSteps::Close(std::intptr_t handle) {
  // The file is closed for real either way, as a failing close still does.
  const FileFailure closed = real_.Close(handle);
  return Fails(FileStep::Close) ? failure : closed;
}

FileFailure FaultyFileSteps::Rename(const std::string& from, const std::string& to, bool replace) {
  if (Fails(FileStep::Rename)) return failure;
  return real_.Rename(from, to, replace);
}

FileFailure FaultyFileSteps::SyncFolderOf(const std::string& path) {
  // The rename is already done by now, so PutFileContents reports NotFlushed.
  if (Fails(FileStep::SyncFolder)) return failure;
  return real_.SyncFolderOf(path);
}

}  // namespace dotora
