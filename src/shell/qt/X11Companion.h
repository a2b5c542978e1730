#pragma once
// Finding, activating and notifying another program's top-level window on
// an X11 display, the way the companion hand-off needs it: the window is
// found by its exact title and gets one client message of type
// "WM_COPYDATA" (format 8) whose 20 bytes are dwData and cbData (4 bytes
// each, little-endian), the sender's window id (4, little-endian) and the
// text's bytes with their NUL, zero-padded.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dotora::x11 {

// The payload of the notice; none when the text with its NUL does not fit.
std::optional<std::array<std::uint8_t, 20>> CopyDataPayload(std::uint32_t dwData, std::uint32_t senderWindow,
                                                            const std::string& text);

// Whether the display named by DISPLAY answers.
bool DisplayReachable();

// A connection to the display named by DISPLAY, held open while this
// lives. A check before the toolkit connects holds one until the toolkit
// has its own: closing the last client's connection makes an X server
// reset, and a connection made during the reset fails.
class HeldDisplay {
 public:
  HeldDisplay();
  ~HeldDisplay();
  HeldDisplay(const HeldDisplay&) = delete;
  HeldDisplay& operator=(const HeldDisplay&) = delete;
  bool Reachable() const { return reachable_; }

 private:
  void* connection_ = nullptr;  // an xcb_connection_t, kept out of this header
  bool reachable_ = false;
};
// All connect to the display named by DISPLAY; with no X display
// (a Wayland-only desktop) nothing is found.
bool ActivateWindow(const std::string& title, std::uint32_t ownWindow);
bool SendCopyData(const std::string& title, std::uint32_t ownWindow, const std::string& text);

}  // namespace dotora::x11
