/*
 * Turns colour words into 24-bit colours; system words are looked up, or become white without a
 * source.
 */
#include "image/pixels/Colour.h"

namespace dotora {

ColourWord Resolve(ColourWord word, const SystemColours* system) {
  if (!IsSystemColourWord(word)) return word & 0x00FFFFFFu;
  if (system == nullptr) return kWhite;
  return system->SystemColour(SystemColourIndex(word)) & 0x00FFFFFFu;
}

}  // namespace dotora
