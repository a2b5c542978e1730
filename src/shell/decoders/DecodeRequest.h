#pragma once
// Which decoder reads a judged picture, the same in both editors: a PNG
// through the shared PNG decoder (streamed from the file, or from the
// judged bytes of an icon's image), a JPEG through the shared JPEG decoder
// (streamed from the file, or from bytes in memory), and GIF, BMP and an
// icon's bitmap through the core's own readers, from the judged bytes. No
// toolkit or system decoder decides.
#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora {

// The request's bytes when it has some, the file otherwise.
LoadedPicture DecodeRequest(ByteSource& file, const PictureRequest& request, ColourWord background);

// A picture in memory, already judged: request.bytes.
LoadedPicture DecodeJudgedBytes(const PictureRequest& request, ColourWord background);

}  // namespace dotora
