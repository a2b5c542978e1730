#pragma once
// Everything the editor needs from outside its own process: folders and
// files, system colours, message boxes and file dialogs, the clipboard,
// picture decoding, URL launching and the companion message. The Qt
// implementation serves the real window; FakePlatform serves the tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/pixels/Colour.h"
#include "platform/FileReplace.h"
#include "image/pixels/IndexedImage.h"

namespace dotora {

enum class MessageIcon { Exclamation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Exclamation;
  MessageButtons buttons = MessageButtons::Ok;
};

// What the file dialog returns when the user confirms a name.
struct FileChoice {
  std::string fileName;   // the full path
  std::string fileTitle;  // the name without its folder
};

struct FileDialogRequest {
  std::string filter;        // "description|pattern"
  std::string proposedName;  // the dialog's current file name
};

// Outcome of a file write: the reason, in Japanese, when it failed, or a
// warning when it succeeded but could not be confirmed on the disk.
struct WriteOutcome {
  bool ok = false;
  std::string error;
};

// The outcome of a safe replacement: a file written and in place whose
// folder could not be flushed is saved, with a warning.
inline WriteOutcome OutcomeOf(const FileFailure& failure) {
  return {!failure || failure.error == FileError::NotFlushed, FileFailureText(failure)};
}

// What the clipboard holds when asked for a picture.
struct ClipboardPicture {
  enum class Kind { None, Picture, TooLarge, Unreadable } kind = Kind::None;
  Picture picture;  // rendered colours, when kind is Picture
  std::string why;  // in Japanese, when a picture is there but cannot be read
};

// What kind of thing a path names, found without opening it (opening a
// named pipe or a device can block for ever).
struct FileStatus {
  enum class Kind { Regular, Folder, Special, Missing, NoPermission } kind = Kind::Missing;
  std::uint64_t size = 0;
};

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

class Platform : public SystemColours {
 public:
  // --- text ---
  // The width in pixels of a line of the window's label text in its font.
  virtual int TextWidth(const std::string& utf8) const = 0;

  // --- folders and files ---
  virtual std::string AppDataFolder() = 0;  // empty when it cannot be found
  virtual std::string DesktopFolder() = 0;  // empty when it cannot be found
  virtual std::string ProgramFolder() = 0;  // no trailing separator
  virtual char PathSeparator() const = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual FileStatus InspectFile(const std::string& path) = 0;
  virtual bool CreateFolder(const std::string& path) = 0;
  // Whether two paths name one existing file (through links, "." and "..",
  // or another spelling of the name).
  virtual bool SameFile(const std::string& a, const std::string& b) = 0;
  // The existing file a path names, as a key one file has under every
  // name it goes by (links included); none when nothing is there.
  virtual std::optional<std::string> FileIdentity(const std::string& path) = 0;
  // A key equal for every spelling of one name in one folder, whether or
  // not a file has it yet: the folder's real path and the name (on Windows
  // without case, as its file systems compare names).
  virtual std::string NameKey(const std::string& path) = 0;
  // A path that reaches the folder for the rest of the run, even once it
  // has been moved or renamed; the folder's own path where the system
  // offers none (there the folder may be kept from moving instead).
  virtual std::string HoldFolder(const std::string& folder) = 0;
  // Writes the whole file or nothing: on failure an existing file keeps its
  // bytes, a new one is not created, and the outcome says why in Japanese.
  virtual WriteOutcome WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
  // The same for a new file only: when a file has the name by the time
  // the bytes would be put in place (another program wrote one
  // meanwhile), it is kept, nothing is written, and the outcome says so.
  virtual WriteOutcome WriteNewFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
  // Whether WriteFileAtomically could replace the file, found without
  // writing: a read-only file, a folder of that name or a link loop fails.
  virtual WriteOutcome CheckReplaceable(const std::string& path) = 0;
  // The file at `path` opened for reading, without blocking on a pipe or a
  // device; none when it cannot be opened.
  virtual std::unique_ptr<OpenedPicture> OpenPictureFile(const std::string& path) = 0;

  // --- launching ---
  // Opens a local file or a web address with the desktop's handler.
  virtual bool OpenLocalFile(const std::string& path) = 0;
  virtual bool OpenAddress(const std::string& url) = 0;

  // --- the companion program ---
  // Whether other programs' windows can be reached at all (on Linux: an X
  // display, where the companion's window lives).
  virtual bool CanReachOtherWindows() = 0;
  // Brings the top-level window of that title to the front; false when none.
  virtual bool ActivateWindowByTitle(const std::string& title) = 0;
  // Sends `text` to the top-level window of that title as the companion's
  // copy-data notice (number 0); false when no such window exists.
  virtual bool SendCompanionMessage(const std::string& title, const std::string& text) = 0;

  // --- user dialogs (modal) ---
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  virtual std::optional<FileChoice> ShowSaveDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> ShowOpenDialog(const FileDialogRequest& request) = 0;

  // --- clipboard ---
  // Replaces the clipboard's content with one bitmap.
  virtual void PutClipboardPicture(const Picture& picture) = 0;
  // The clipboard's picture; one of more than maxPixels pixels is reported
  // as too large without being decoded.
  virtual ClipboardPicture GetClipboardPicture(std::int64_t maxPixels) = 0;
};

}  // namespace dotora
