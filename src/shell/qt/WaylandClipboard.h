#pragma once
// Asking another program for the clipboard's content on a Wayland desktop,
// through the window's own connection (a compositor shows the selection
// only to the client with the keyboard), with a deadline: an owner that
// offers a picture but never sends it, or sends it without end, costs at
// most the time given, never a frozen window, and at most the bytes given.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/qt/ClipboardRequest.h"

struct wl_display;
struct wl_seat;

namespace dotora::wayland {

// The connection and the seat the window's toolkit uses.
struct Connection {
  wl_display* display = nullptr;
  wl_seat* seat = nullptr;
};

// The MIME types the selection's owner offers; none without a selection.
std::optional<std::vector<std::string>> ClipboardTargets(const Connection& connection, const ClipboardRequest& request);
// The owner's data in one type; none when not offered, late or over the bound.
std::optional<std::vector<std::uint8_t>> ClipboardData(const Connection& connection, const std::string& type,
                                                       const ClipboardRequest& request);

}  // namespace dotora::wayland
