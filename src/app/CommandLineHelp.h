#pragma once
// The answers a command-line user expects: `dotora --help` (or `-h`) prints
// how to start the editor and `dotora --version` its version, instead of
// opening the window.
#include <optional>
#include <string>

namespace dotora {

// The text to print and exit with for these three command lines; nothing
// for any other (a picture's name or "qmap"), which starts the editor.
std::optional<std::string> CommandLineReply(const std::string& commandLine);
// "<program> 23.0" and a line end: what --version prints.
std::string VersionLine(const std::string& program);

}  // namespace dotora
