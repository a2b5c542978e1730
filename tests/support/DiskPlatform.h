#pragma once
// The fake platform with real files: existence and writes go to the disk
// through the system's own file steps, everything else stays scripted.
#include <filesystem>

#include "platform/FakePlatform.h"
#include "platform/FileReplace.h"

namespace dotora::test {

class DiskPlatform : public FakePlatform {
 public:
  bool Exists(const std::string& path) override {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored) || FakePlatform::Exists(path);
  }
  bool CreateFolder(const std::string& path) override {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
  }
  WriteOutcome WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) override {
    return OutcomeOf(ReplaceFileContents(SystemFileSteps(), path, bytes));
  }
  WriteOutcome WriteNewFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) override {
    return OutcomeOf(WriteNewFileContents(SystemFileSteps(), path, bytes));
  }
  WriteOutcome CheckReplaceable(const std::string& path) override {
    return OutcomeOf(dotora::CheckReplaceable(SystemFileSteps(), path));
  }
};

}  // namespace dotora::test
