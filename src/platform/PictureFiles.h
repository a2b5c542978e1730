#pragma once
// Picture files as the import reads them: a file held open from the first
// look at its bytes to its last decoded row, and decoded by the decoder of
// the type its content showed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pixels/IndexedImage.h"
#include "platform/Files.h"

namespace dotora {

// The picture types the editor decodes; the caller has checked the content.
enum class PictureFormat { Png, Jpeg, Gif, Bmp, Ico };

// How the import wants a picture file decoded.
struct PictureRequest {
  PictureFormat format = PictureFormat::Png;
  ColourWord background = kWindowColourWord;  // under transparent areas
  // Only this top-left part of the picture is taken (a PNG's size is taken
  // from the low 16 bits of its header).
  int cropWidth = 0, cropHeight = 0;
  // The import shrinks every picture to this square: a decoder may deliver
  // the area average at this size at once instead of the whole picture.
  int averageTo = 32;
  // The size the picture was judged at from its header (0: not known). A
  // decoder that reads another size from the file refuses it: the file was
  // replaced after it was judged, and its new size was never checked.
  std::int64_t judgedWidth = 0, judgedHeight = 0;
  // When not empty, the picture is these bytes, already read and judged,
  // not the file: pictures decoded whole (GIF, BMP, icons) are decoded from
  // the very bytes the import judged, so a file cut or rewritten meanwhile
  // changes nothing. They stay valid until the decoder returns.
  std::span<const std::uint8_t> bytes;
};

inline bool IsJudgedSize(const PictureRequest& request, std::int64_t width, std::int64_t height) {
  return request.judgedWidth <= 0 || (width == request.judgedWidth && height == request.judgedHeight);
}

// A picture file decoded by the platform's loader.
struct LoadedPicture {
  // Changed: the file is not the size it was judged at (it was replaced).
  enum class Status { Ok, Unreadable, TooLarge, Changed } status = Status::Unreadable;
  Picture picture;    // rendered colours, transparent areas over the given background
  std::string error;  // why it could not be read
};

// A picture file held open from the first look at its bytes to its last
// decoded row, so that the bytes the import judges are the bytes it
// decodes: a name given to another file meanwhile changes nothing, and on
// Windows nobody may write the file while it is open.
class OpenedPicture {
 public:
  virtual ~OpenedPicture() = default;
  // What the open file itself is: a name swapped for a pipe or a folder
  // after it was inspected shows here.
  virtual FileStatus Status() = 0;
  // At most the first maxBytes bytes; none when they cannot be read.
  virtual std::optional<std::vector<std::uint8_t>> ReadHead(std::size_t maxBytes) = 0;
  // Decodes the picture in the given format only (never another decoder,
  // whatever the content), whole or not at all: a file the decoder finds
  // damaged comes back unreadable. A large photograph may come back scaled
  // down (to no less than 128 pixels a side, or at most 256 pixels a side
  // without keeping its aspect, as each decoder can), when
  // that decode is much cheaper: the import stretches every picture anyway.
  virtual LoadedPicture Decode(const PictureRequest& request) = 0;
};

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // The file at `path` opened for reading, without blocking on a pipe or a
  // device; none when it cannot be opened.
  virtual std::unique_ptr<OpenedPicture> OpenPictureFile(const std::string& path) = 0;
};

}  // namespace dotora
