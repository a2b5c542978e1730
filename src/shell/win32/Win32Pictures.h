#pragma once
// Pictures on Windows: decoding through WIC with the one decoder of the
// format the content showed (from a file or from bytes), and the clipboard
// as a device-independent bitmap (CF_DIB) both ways.
#ifdef _WIN32
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace dotora::win32 {

// `background` is the resolved colour under transparent areas. A PNG comes
// back as its area average at request.averageTo a side, fed row by row.
LoadedPicture DecodePictureFile(const std::string& path, const PictureRequest& request, ColourWord background);
LoadedPicture DecodePictureBytes(const std::vector<std::uint8_t>& bytes, const PictureRequest& request,
                                 ColourWord background);

// Replaces the clipboard's content with one bitmap of the picture.
bool PutClipboardDib(void* owner, const Picture& picture);
// The clipboard's bitmap (CF_DIB; Windows makes it from CF_DIBV5 and
// CF_BITMAP too) as its bytes, a packed DIB; none when it has no bitmap.
std::optional<std::vector<std::uint8_t>> ClipboardDib(void* owner);

}  // namespace dotora::win32
#endif
