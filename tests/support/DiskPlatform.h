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
  FileSteps& Steps() override { return SystemFileSteps(); }
};

}  // namespace dotora::test
