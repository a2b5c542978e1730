/*
 * Runs the shared replacement routines over the system's own steps and turns their failures into
 * outcomes worded for the user.
 */
#include "platform/Files.h"

namespace dotora {

WriteOutcome Files::WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return OutcomeOf(ReplaceFileContents(Steps(), path, bytes));
}

WriteOutcome Files::WriteNewFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return OutcomeOf(WriteNewFileContents(Steps(), path, bytes));
}

Outcome<> Files::CheckReplaceable(const std::string& path) {
  // Qualified because the member of the same name hides the free function here.
  if (const FileFailure refused = dotora::CheckReplaceable(Steps(), path)) return Refusal{FileFailureText(refused)};
  return Done{};
}

}  // namespace dotora
