#pragma once
// Everything the editor needs from outside its own process, by concern:
// folders and files (Files), picture files (PictureFiles), message boxes
// and file dialogs (Dialogs), the clipboard (SystemClipboard), the desktop
// around the window (Desktop) and the system's colours. Each is small
// enough to fake on its own; a shell's platform is all of them, and
// FakePlatform serves the tests.
#include "pixels/Colour.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/PictureFiles.h"
#include "platform/SystemClipboard.h"

namespace dotora {

class Platform : public SystemColours,
                 public Files,
                 public PictureFiles,
                 public Dialogs,
                 public SystemClipboard,
                 public Desktop {};

}  // namespace dotora
