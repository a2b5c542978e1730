#pragma once
// The temporary files this process is writing at this moment, so that a
// program interrupted (Ctrl+C, a terminal closed, a kill asking politely)
// can remove them instead of leaving them behind. A fixed table that any
// thread adds to and that a signal handler may read: no lock, no
// allocation in ForEachTemporaryFile.
#include <string>

namespace dotora {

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
