/*
 * Derives the captions, the readout text and the key colour afresh on each call, and words
 * refusals with the current caption.
 */
#include "model/Editor.h"

namespace dotora {

// A macro, so that the suffix below can be joined from adjacent string literals at compile time.
#define DOTORA_PROGRAM_TITLE "♪ドトラ[qumi soft♪アプリ]"
const char* const kProgramTitle = DOTORA_PROGRAM_TITLE;
const char* const kCaptionSuffix = " - " DOTORA_PROGRAM_TITLE;

ColourWord KeyColour(const SystemColours& system) { return Resolve(kDesktopColourWord, &system); }

std::string CaptionFor(const std::string& docTitle) { return docTitle + kCaptionSuffix; }

std::string WindowCaption(const Editor& ed) {
  return ed.document.title.empty() ? kProgramTitle : CaptionFor(ed.document.title);
}

std::string ReadoutText(const Gesture& gesture, int index) {
  if (!gesture.pointerSeen) return "-";
  // Any index other than 0 reads the row.
  return std::to_string(index == 0 ? gesture.pointerCell.column : gesture.pointerCell.row);
}

void TellRefusal(Editor& ed, const Refusal& refusal) {
  if (refusal.quiet) return;
  ed.conversation.Tell({refusal.message, WindowCaption(ed), MessageIcon::Exclamation, MessageButtons::Ok});
}

}  // namespace dotora
