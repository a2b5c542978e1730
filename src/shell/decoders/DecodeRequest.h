#pragma once
// Which decoder reads a judged picture, the same in both editors: a PNG
// through the shared PNG decoder (streamed from the file, or from the
// judged bytes of an icon's image), a JPEG streamed through the shared
// JPEG decoder, and the pictures decoded whole (GIF, BMP, icons) from the
// judged bytes by the shell's own reader.
#include <functional>

#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora {

// The shell's reader of a picture decoded whole from the request's bytes.
using WholePictureReader = std::function<LoadedPicture(const PictureRequest& request, ColourWord background)>;

LoadedPicture DecodeRequest(ByteSource& file, const PictureRequest& request, ColourWord background,
                            const WholePictureReader& readWhole);

}  // namespace dotora
