#pragma once
// Opening a picture into the working image by the Open dialog, a file drop
// or the command line: stretched to 32 x 32, .ico transparency restored,
// reduced to the palette, the document named after the file.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

extern const char* const kPictureFilter;  // the Open dialog's filter

// The Open command: the file dialog's answer opens.
Asks<void> OpenWithDialog(Editor& ed, Platform& platform);
// Files dropped on the window, the view or its shadow band: the first opens.
void OpenDroppedFile(Editor& ed, Platform& platform, const std::vector<std::string>& files);
// The command line names a picture: as it stands when that file exists,
// else with every double quote removed.
void OpenCommandLineFile(Editor& ed, Platform& platform);
// Opens the picture at `path` into the working image if its name ends in
// one of the accepted forms, or says why not (quietly for a path that does
// not exist). Nothing is shown: the window shows a refusal in a message
// box, the batch converter prints it.
Outcome<> ImportPictureFile(Editor& ed, Platform& platform, const std::string& path);
// The window's road: the picture becomes the working image, or the user is
// told why not; a path that does not exist is passed over without a word.
void OpenPicturePath(Editor& ed, Platform& platform, const std::string& path);
// The name Save proposes after opening `path`: the same path, with ".ico"
// in place of the extension of a picture that is not an icon.
std::string IconNameFor(const std::string& path);
// Makes the decoded picture of `path` the working image and names the
// document; Save then proposes IconNameFor(path). `fileHead` is the start
// of the file the picture was decoded from (an icon's mask is read there).
void ImportPicture(Editor& ed, const Platform& platform, const std::string& path, const Picture& picture,
                   std::span<const std::uint8_t> fileHead);
// Paints the transparent cells of a 32 x 32, 16-colour single icon in the
// key colour, from the icon file's mask.
void ApplyIconMask(Editor& ed, std::span<const std::uint8_t> iconBytes);

}  // namespace dotora
