#pragma once
// Files kept in memory, replaced whole through the steps a disk's are: a
// temporary beside the target, written, then put in the target's place.
// The web page keeps its files so, and the tests' platform too, with the
// faults it is told to inject (the hooks below).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileReplace.h"

namespace dotora {

using MemoryFileMap = std::map<std::string, std::vector<std::uint8_t>>;

// The folder a path lies in: "/" for one at the root, "" for a bare name.
std::string FolderOfPath(const std::string& path);

class MemoryFileSteps : public FileSteps {
 public:
  MemoryFileSteps(MemoryFileMap& files, const std::set<std::string>& folders) : files_(files), folders_(folders) {}

  FileFailure CheckTarget(const std::string& path, std::string* resolved) override;
  FileFailure CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) override;
  FileFailure Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size, std::size_t* written) override;
  FileFailure Sync(std::intptr_t) override { return {}; }
  FileFailure Close(std::intptr_t) override { return {}; }
  FileFailure Rename(const std::string& from, const std::string& to, bool replace) override;
  void Remove(const std::string& path) override;
  FileFailure SyncFolderOf(const std::string&) override { return {}; }

 protected:
  // Why a file may not be replaced (beyond being a folder), why no file
  // may be made in a folder, why a target's bytes cannot be written: none
  // unless a subclass says so.
  virtual FileFailure WhyNotReplace(const std::string& /*path*/) { return {}; }
  virtual FileFailure WhyNotCreateIn(const std::string& /*folder*/) { return {}; }
  virtual FileFailure WhyNotWrite(const std::string& /*target*/) { return {}; }
  // A file was put in its place, whole.
  virtual void Replaced(const std::string& /*path*/) {}

 private:
  struct Temporary {
    std::string target, path;
    std::vector<std::uint8_t> bytes;
  };
  MemoryFileMap& files_;
  const std::set<std::string>& folders_;
  std::intptr_t next_ = 1;
  std::map<std::intptr_t, Temporary> writing_;
};

}  // namespace dotora
