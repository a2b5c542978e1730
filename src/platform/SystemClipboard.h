#pragma once
// The system clipboard, for pictures: the editor's copy goes out as one
// bitmap; another program's picture comes in judged and decoded.
#include <cstdint>
#include <string>

#include "pixels/IndexedImage.h"

namespace dotora {

// What the clipboard holds when asked for a picture.
struct ClipboardPicture {
  enum class Kind { None, Picture, TooLarge, Unreadable } kind = Kind::None;
  Picture picture;  // rendered colours, when kind is Picture
  std::string why;  // in Japanese, when a picture is there but cannot be read
};

class SystemClipboard {
 public:
  virtual ~SystemClipboard() = default;
  // Replaces the clipboard's content with one bitmap.
  virtual void PutClipboardPicture(const Picture& picture) = 0;
  // The clipboard's picture; one of more than maxPixels pixels is reported
  // as too large without being decoded.
  virtual ClipboardPicture GetClipboardPicture(std::int64_t maxPixels) = 0;
};

}  // namespace dotora
