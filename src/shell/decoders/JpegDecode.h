#pragma once
// JPEG pictures through libjpeg itself rather than the toolkit's reader, so
// that libjpeg's warnings refuse the picture: a scan cut short and followed
// by an end marker, or corrupt data, is damage, not a picture to import
// half grey. Large photographs decode at a reduced scale (1/2, 1/4 or 1/8),
// never below 256 pixels a side, which costs a fraction of a whole decode;
// the import shrinks every picture anyway. With request.averageTo set,
// each decoded row goes straight into that area average, so the decoded
// picture never exists whole, whatever scale libjpeg could use.
#include "platform/Platform.h"
#include "shell/decoders/ByteSource.h"

namespace dotora {

// Refused when the file's size is not the one `request` was judged at.
LoadedPicture DecodeJpeg(ByteSource& source, const PictureRequest& request);

}  // namespace dotora
