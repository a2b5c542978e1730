/*
 * Folds the editor and the fake platform into one 64-bit number by feeding a single Digest in a
 * fixed sequence, from the drawn frames to what the platform has gathered. The result depends on
 * that sequence, so moving, adding or dropping one Add makes digests recorded earlier stop
 * matching. Lists go in behind their length, which keeps the end of one apart from the start of
 * the next.
 */
#include "behaviour/Observation.h"

#include "window/ViewFrame.h"
#include "layout/LiveControls.h"
#include "layout/WindowLayout.h"
#include "io/IconFile.h"

namespace dotora::behaviour {

namespace {
void AddPicture(Digest& d, const Picture& p) {
  // The sides go in first because the pixels alone can't tell shapes apart: 40 x 10 and 10 x 40
  // both hold 400.
  d.Add(static_cast<std::uint64_t>(p.width));
  d.Add(static_cast<std::uint64_t>(p.height));
  static_assert(sizeof(ColourWord) == sizeof(std::uint32_t));
  d.AddWords(p.pixels.data(), p.pixels.size());
}

void AddBytes(Digest& d, const std::vector<std::uint8_t>& bytes) {
  d.Add(bytes.size());
  d.Add(bytes.data(), bytes.size());
}
}  // namespace

std::uint64_t ObservationDigest(const Editor& ed, const FakePlatform& platform) {
  Digest d;
  AddPicture(d, ViewFrame(ed, KeyColour(platform)));
  AddPicture(d, PreviewFrame(ed.document, KeyColour(platform)));
  for (const ControlSpec& spec : WindowLayout()) {
    const LiveControl live = LiveControlOf(ed, platform, spec);
    for (const int v : {live.spec.left, live.spec.top, live.spec.width, live.spec.height, live.shown ? 1 : 0}) {
      // Sign-extended, so a value of -1 feeds eight 0xFF bytes.
      d.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    d.Add(live.text);
    d.Add(live.colour);
  }
  d.Add(WindowCaption(ed));
  AddBytes(d, IconFileBytes(ed.document, KeyColour(platform)));
  // The flag keeps an empty clipboard distinct, as no picture follows it.
  d.Add(platform.clipboard.has_value() ? 1u : 0u);
  if (platform.clipboard) AddPicture(d, *platform.clipboard);
  d.Add(static_cast<std::uint64_t>(platform.clipboardWrites));
  d.Add(platform.messages.size());
  for (const MessageRequest& m : platform.messages) {
    d.Add(m.text);
    d.Add(m.title);
    d.Add(static_cast<std::uint64_t>(m.buttons));
  }
  for (const auto* requests : {&platform.saveDialogRequests, &platform.openDialogRequests}) {
    d.Add(requests->size());
    for (const FileDialogRequest& r : *requests) {
      d.Add(r.filter);
      d.Add(r.proposedName);
    }
  }
  d.Add(platform.files.size());
  // Fed in the container's own iteration order, which therefore has to be the same on every run.
  for (const auto& [path, bytes] : platform.files) {
    d.Add(path);
    AddBytes(d, bytes);
  }
  for (const auto* names :
       {&platform.openedFiles, &platform.openedAddresses, &platform.activatedWindows, &platform.createdFolders}) {
    d.Add(names->size());
    for (const std::string& name : *names) d.Add(name);
  }
  d.Add(platform.sentMessages.size());
  for (const auto& [title, text] : platform.sentMessages) {
    d.Add(title);
    d.Add(text);
  }
  return d.Value();
}

}  // namespace dotora::behaviour
