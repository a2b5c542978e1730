#include "platform/TemporaryFiles.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>

namespace dotora {

namespace {
enum SlotState : int { kFree, kFilling, kHeld };

struct Slot {
  std::atomic<int> state{kFree};
  char path[4096] = {};
};

// One for each worker of a batch (one temporary file each at a time).
std::array<Slot, kMostTemporaryFiles> slots;

std::timed_mutex creationLock;
std::atomic<bool> stopped{false};
}  // namespace

TemporaryFileCreation::TemporaryFileCreation() : lock_(creationLock), allowed_(!stopped.load()) {}

TemporaryFileCreation::~TemporaryFileCreation() = default;

void StopTemporaryFiles(void (*removeFile)(const char* path)) {
  stopped = true;
  // A creation under way ends in microseconds; one stuck in the file
  // system (a folder on a server that stopped answering) does not keep
  // the program from ending.
  std::unique_lock<std::timed_mutex> hold(creationLock, std::chrono::seconds(1));
  ForEachTemporaryFile(removeFile);
}

int NoteTemporaryFile(const std::string& path) {
  if (path.size() >= sizeof(Slot::path)) return -1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].state.store(kHeld);
    return static_cast<int>(i);
  }
  return -1;
}

void ForgetTemporaryFile(int slot) {
  if (slot >= 0) slots[static_cast<std::size_t>(slot)].state.store(kFree);
}

void ForEachTemporaryFile(void (*removeFile)(const char* path)) {
  for (Slot& slot : slots) {
    if (slot.state.load() == kHeld) removeFile(slot.path);
  }
}

}  // namespace dotora
