#pragma once
// Asking another program for the clipboard's content on an X11 display,
// with a deadline: an owner that lists picture types but never sends them
// (or answers nothing at all) costs at most the time given, never a frozen
// window. Large data arrives in pieces (the INCR protocol) up to a bound.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/qt/ClipboardRequest.h"

namespace dotora::x11 {

// The type names (MIME types and others) the CLIPBOARD's owner offers; none
// without a display, an owner, or an answer before the deadline.
std::optional<std::vector<std::string>> ClipboardTargets(const ClipboardRequest& request);
// The owner's data in one type; none when refused, late or over the bound.
std::optional<std::vector<std::uint8_t>> ClipboardData(const std::string& target, const ClipboardRequest& request);

}  // namespace dotora::x11
