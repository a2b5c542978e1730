#pragma once
// The Save and New commands: each asks the user on the way, and goes on
// when the answer comes.
#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

extern const char* const kIconFilter;  // "アイコンファイル (*.ico)|*.ico"

enum class SaveResult { Saved, Cancelled, OverwriteDeclined, WriteFailed };

// Asks for a file name, asks before overwriting, names the document after
// the file and writes the icon. A failed write keeps the old names.
Asks<SaveResult> SaveIconAs(Editor& ed, Platform& platform);
// The Save command: SaveIconAs, its result told by its messages alone.
Asks<void> SaveCommand(Editor& ed, Platform& platform);
// Offers to save, then paints the working image white. A drawing whose save
// was asked for but failed is kept.
Asks<void> NewImage(Editor& ed, Platform& platform);

}  // namespace dotora
