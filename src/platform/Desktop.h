#pragma once
// The desktop around the window: the width of the window's label text in
// its font, the handler that opens files and addresses, and the other
// programs' windows the companion hand-off reaches.
#include <string>

namespace dotora {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The width in pixels of a line of the window's label text in its font.
  virtual int TextWidth(const std::string& utf8) const = 0;
  // Opens a local file or a web address with the desktop's handler.
  virtual bool OpenLocalFile(const std::string& path) = 0;
  virtual bool OpenAddress(const std::string& url) = 0;
  // Whether other programs' windows can be reached at all (on Linux: an X
  // display, where the companion's window lives).
  virtual bool CanReachOtherWindows() = 0;
  // Brings the top-level window of that title to the front; false when none.
  virtual bool ActivateWindowByTitle(const std::string& title) = 0;
  // Sends `text` to the top-level window of that title as the companion's
  // copy-data notice (number 0); false when no such window exists.
  virtual bool SendCompanionMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace dotora
