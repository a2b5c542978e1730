#pragma once
// File steps for tests that pass every call on to real steps, except the
// one step chosen to fail, which fails the way a real disk does.
#include <optional>

#include "platform/FileReplace.h"

namespace dotora {

enum class FileStep { CheckTarget, CreateTemporary, Write, ShortWrite, Sync, Close, Rename, SyncFolder };

class FaultyFileSteps final : public FileSteps {
 public:
  explicit FaultyFileSteps(FileSteps& real) : real_(real) {}

  // The step that fails and with what. ShortWrite writes half of the first
  // chunk for real and then fails every further write.
  std::optional<FileStep> failing;
  FileFailure failure{FileError::DiskError, 5};
  // Without a failure: every write takes at most this many bytes (0: all).
  std::size_t writeLimit = 0;

  FileFailure CheckTarget(const std::string& path, std::string* resolved) override;
  FileFailure CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) override;
  FileFailure Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size, std::size_t* written) override;
  FileFailure Sync(std::intptr_t handle) override;
  FileFailure Close(std::intptr_t handle) override;
  FileFailure Rename(const std::string& from, const std::string& to, bool replace) override;
  void Remove(const std::string& path) override { real_.Remove(path); }
  FileFailure SyncFolderOf(const std::string& path) override;

 private:
  bool Fails(FileStep step) const { return failing == step; }

  FileSteps& real_;
  bool shortWriteDone_ = false;
};

}  // namespace dotora
