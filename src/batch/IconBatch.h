#pragma once
// dotora-ico: pictures turned into icons without a window. Each picture
// takes the editor's own road: opened as a drop opens it (judged from its
// bytes, stretched to 32 x 32, reduced to the palette, an icon's
// transparency restored), then the bytes Save would write, written through
// the same safe replacement.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

// The batch converter's name, as it introduces each line it prints.
extern const char* const kBatchName;  // "dotora-ico"

struct IconBatch {
  std::vector<std::string> pictures;
  std::string folder;  // empty: each icon beside its picture
  bool force = false;  // replace icons that are there already
};

// The command line (without the program's name): the batch, or the text to
// print and the exit status instead (help and version: 0; a usage error: 2).
struct BatchCommand {
  std::optional<IconBatch> batch;
  std::string reply;
  int status = 0;
};
BatchCommand ParseIconBatch(const std::vector<std::string>& args);

// The icon's path for a picture: its name with ".ico" in place of its
// extension, beside it or in `folder`.
std::string IconPathFor(const std::string& picture, const std::string& folder, char separator);

// Converts one picture in a fresh editor `ed` on `platform`: the icon written (with the
// write's warning, if any), or why not, in the window's words or the
// converter's own (an icon already there, the picture itself as the
// target, a failed write). The icon is written to `writeTo` when given
// (the same file reached through a held folder), and named `iconPath` in
// every message.
using Conversion = WriteOutcome;
Conversion ConvertToIcon(Editor& ed, Platform& platform, const std::string& picture, const std::string& iconPath,
                         bool force, const std::string& writeTo = {});

// Each picture's icon path, and for each picture the index of the first
// picture with the same icon path: two pictures that would give one icon
// (a.png and a.jpg) give it to the first listed, whatever order they are
// converted in.
struct IconPlan {
  std::vector<std::string> icons;    // as the user would name them
  std::vector<std::string> targets;  // where they are written: through the held folder
  std::vector<std::size_t> firstWithIcon;
  std::unordered_set<std::string> pictureFiles;  // the pictures' file identities
};
IconPlan PlanIcons(const IconBatch& batch, Files& files);
// The refusal of a picture whose icon belongs to an earlier one.
Conversion IconTakenBy(const std::string& earlierPicture, const std::string& icon);
// Converts picture `index` of the batch in a fresh editor on `platform`,
// or refuses it when an earlier picture has its icon.
Conversion ConvertBatchPicture(Platform& platform, const IconBatch& batch, const IconPlan& plan, std::size_t index);
// Whether the icons' folder (when one is given) is there to write into:
// a missing folder or a file of that name refuses the whole batch at once,
// before any picture is decoded.
Outcome<> CheckIconFolder(Files& files, const std::string& folder);
// A message on one line for a terminal: the window's line breaks become
// spaces, other control characters are escaped.
std::string OneLine(const std::string& text);
// A name as a terminal may show it: control characters (which could move
// the cursor or recolour the terminal) as \xNN, the C1 controls and the
// marks that reorder text (U+202E) written in UTF-8 as \uNNNN, and a lone
// byte 0x80-0x9F (a C1 control to an 8-bit terminal) as \xNN.
std::string Printable(const std::string& name);

}  // namespace dotora
