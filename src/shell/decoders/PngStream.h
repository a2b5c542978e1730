#pragma once
// PNG pictures of any size in the memory of their result: libpng decodes
// row by row (or, for an interlaced picture, pass by pass) and every row
// goes straight into the area-averaging stretch, so the full-size picture
// never exists. Transparent areas are laid over the background with the
// same arithmetic the window's painter uses, so the result is the one a
// whole decode and stretch would give.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora {

// What libpng may allocate for one picture: its ordinary needs are two
// rows (at most 8 MB each for the widest picture libpng is let read),
// zlib's window and a chunk of at most 8 MB.
constexpr std::size_t kPngMemoryBudget = 32 * 1024 * 1024;

// The area average of the picture's top-left crop (request.cropWidth x
// cropHeight) at request.averageTo a side; `background` is the resolved
// colour under transparent areas. Unreadable, with libpng's reason, for a
// damaged file (short rows, a bad checksum, a cut stream).
LoadedPicture AveragePng(ByteSource& source, const PictureRequest& request, ColourWord background);
// The same within another memory budget for libpng: a picture that would
// need more is TooLarge, in the editor's words.
LoadedPicture AveragePngWithin(ByteSource& source, const PictureRequest& request, ColourWord background,
                               std::size_t memoryBudget);
LoadedPicture AveragePngBytes(std::span<const std::uint8_t> bytes, const PictureRequest& request,
                              ColourWord background);
// The whole picture, its top-left width x height (as the header gave them),
// through the same decoder: for a pasted PNG, which is kept at its size.
LoadedPicture DecodePngBytes(std::span<const std::uint8_t> bytes, int width, int height, ColourWord background);

}  // namespace dotora
