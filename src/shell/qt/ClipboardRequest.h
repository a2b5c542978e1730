#pragma once
// How long a paste may wait for another program's clipboard content, and
// how much of it is taken, whichever window system carries it.
#include <chrono>
#include <cstddef>

#include "io/ClipboardBytes.h"

namespace dotora {

struct ClipboardRequest {
  std::chrono::steady_clock::time_point deadline;
  std::size_t maxBytes = kMaxClipboardBytes;
  // Set to true, where given, when the owner's data was refused for being
  // over maxBytes (not for coming late or not at all).
  bool* overBound = nullptr;
};

inline void NoteOverBound(const ClipboardRequest& request) {
  if (request.overBound != nullptr) *request.overBound = true;
}

}  // namespace dotora
