#pragma once
// The temporary files this process is writing at this moment, so that a
// program interrupted (Ctrl+C, a terminal closed, a kill asking politely)
// can remove them instead of leaving them behind. A fixed table that any
// thread adds to and that a signal handler may read: no lock, no
// allocation in ForEachTemporaryFile.
#include <mutex>
#include <string>

namespace dotora {

// Held while a temporary file is created and noted: an interruption waits
// for a creation under way, and none is allowed once it has begun.
class TemporaryFileCreation {
 public:
  TemporaryFileCreation();
  ~TemporaryFileCreation();
  TemporaryFileCreation(const TemporaryFileCreation&) = delete;
  TemporaryFileCreation& operator=(const TemporaryFileCreation&) = delete;
  // False once the program is being interrupted: create nothing.
  bool Allowed() const { return allowed_; }

 private:
  std::unique_lock<std::timed_mutex> lock_;
  bool allowed_ = false;
};

// For the interruption, outside a signal handler (it takes a lock): allows
// no creation after it, waits (a second at most) for one under way, and
// removes every temporary file noted and not forgotten. The program then
// ends.
void StopTemporaryFiles(void (*removeFile)(const char* path));

// How many temporary files can be noted at once: a batch has no more
// workers than this.
constexpr unsigned kMostTemporaryFiles = 256;

// Notes a temporary file; the slot to give back, or -1 when the table is
// full or the path too long (the file is then only not removed on an
// interruption).
int NoteTemporaryFile(const std::string& path);
// The file is gone or has its final name.
void ForgetTemporaryFile(int slot);
// Calls removeFile (which must be safe in a signal handler) with the path
// of every temporary file noted and not forgotten.
void ForEachTemporaryFile(void (*removeFile)(const char* path));

}  // namespace dotora
