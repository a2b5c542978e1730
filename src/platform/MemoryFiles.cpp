/*
 * Keeps each unfinished write apart from the files map, keyed by its handle, until Rename moves
 * the bytes under the final name. Until then readers of the map see the old contents, and Remove
 * can drop the write without touching them.
 */
#include "platform/MemoryFiles.h"

#include <utility>

namespace dotora {

std::string FolderOfPath(const std::string& path) {
  const auto cut = path.find_last_of('/');
  if (cut == std::string::npos) return {};
  // "/a" gives "/", since an empty result would mean a bare name; "/a/b" gives "/a".
  return cut == 0 ? "/" : path.substr(0, cut);
}

FileFailure MemoryFileSteps::CheckTarget(const std::string& path, std::string* resolved) {
  if (folders_.count(path) > 0) return {FileError::IsFolder, 21};
  if (const FileFailure why = WhyNotReplace(path)) return why;
  *resolved = path;
  return {};
}

FileFailure MemoryFileSteps::CreateTemporaryBeside(const std::string& target, TemporaryFile* temporary) {
  if (const FileFailure why = WhyNotCreateIn(FolderOfPath(target))) return why;
  temporary->handle = next_++;
  temporary->path = target + ".tmp" + std::to_string(temporary->handle);
  writing_[temporary->handle] = {target, temporary->path, {}};
  return {};
}

FileFailure MemoryFileSteps::Write(std::intptr_t handle, const std::uint8_t* data, std::size_t size,
                                   std::size_t* written) {
  // The handle must come from CreateTemporaryBeside and not yet be renamed or removed; at() throws
  // otherwise.
  Temporary& t = writing_.at(handle);
  if (const FileFailure why = WhyNotWrite(t.target)) return why;
  t.bytes.insert(t.bytes.end(), data, data + size);
  *written = size;
  return {};
}

FileFailure MemoryFileSteps::Rename(const std::string& from, const std::string& to, bool replace) {
  if (!replace && files_.count(to) > 0) return {FileError::AlreadyExists, 17};
  for (auto it = writing_.begin(); it != writing_.end(); ++it) {
    if (it->second.path != from) continue;
    files_[to] = std::move(it->second.bytes);
    writing_.erase(it);
    Replaced(to);
    // Returns at once, as the erased iterator must not be advanced.
    return {};
  }
  return {FileError::Other, 2};
}

void MemoryFileSteps::Remove(const std::string& path) {
  std::erase_if(writing_, [&](const auto& entry) { return entry.second.path == path; });
}

}  // namespace dotora
