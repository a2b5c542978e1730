#pragma once
// The Save and New commands.
#include "image/Editor.h"

namespace dotora {

extern const char* const kIconFilter;  // "アイコンファイル (*.ico)|*.ico"

enum class SaveResult { Saved, Cancelled, OverwriteDeclined, WriteFailed };

// Asks for a file name, asks before overwriting, names the document after
// the file and writes the icon. A failed write keeps the old names.
SaveResult SaveIconAs(Editor& ed);
// Offers to save, then paints the working image white. A drawing whose save
// was asked for but failed is kept.
void NewImage(Editor& ed);

}  // namespace dotora
