// Recorded behaviour: runs seeded random sessions through the editor's
// front door on the fake platform, as a window hands it its events, and compares, for each, the digest of
// everything observable after every step with the digests recorded in
// digests.txt. A reshaped core must reproduce every one.
//   dotora_behaviour record FILE COUNT   writes the digests of seeds 1..COUNT
//   dotora_behaviour check FILE FIRST LAST   replays those seeds, 1 on a difference
//   dotora_behaviour show SEED           prints the session and each step's digest
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "app/Startup.h"
#include "behaviour/EventScript.h"
#include "behaviour/Observation.h"

namespace {
using namespace dotora;
using namespace dotora::behaviour;

// As the desktop windows do after each event: what the editor tells or
// asks is answered in modal boxes, and a modal box takes the pointer, so
// a press on the view still held ends first.
void AnswerAsTheWindowDoes(FrontDoor& door, FakePlatform& platform) {
  Editor& ed = door.editor();
  if (ed.conversation.Next() != nullptr && door.HoldsPointer()) door.PointerLost(0);
  AnswerWithModalDialogs(ed.conversation, platform);
}

// The digest of a whole session: each step's observation in order; with
// `trace`, each step is printed.
std::uint64_t RunSession(std::uint32_t seed, bool trace) {
  FakePlatform platform;
  const Session session = MakeSession(seed, platform);
  Editor ed;
  FrontDoor door(ed, platform);
  StartUp(ed, platform, session.commandLine);
  AnswerAsTheWindowDoes(door, platform);
  Digest sessionDigest;
  sessionDigest.Add(ObservationDigest(ed, platform));
  if (trace) std::printf("start %s\n", session.commandLine.c_str());
  for (const Event& event : session.events) {
    Apply(door, platform, event);
    AnswerAsTheWindowDoes(door, platform);
    const std::uint64_t step = ObservationDigest(ed, platform);
    sessionDigest.Add(step);
    if (trace) std::printf("%016llx  %s\n", static_cast<unsigned long long>(step), Describe(event).c_str());
  }
  return sessionDigest.Value();
}

std::map<std::uint32_t, std::uint64_t> ReadDigests(const char* file) {
  std::map<std::uint32_t, std::uint64_t> digests;
  std::ifstream in(file);
  std::uint32_t seed;
  std::string hex;
  while (in >> seed >> hex) digests[seed] = std::stoull(hex, nullptr, 16);
  return digests;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "record" && argc == 4) {
    std::ofstream out(argv[2]);
    const auto count = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    for (std::uint32_t seed = 1; seed <= count; ++seed) {
      char line[48];
      std::snprintf(line, sizeof line, "%u %016llx\n", seed, static_cast<unsigned long long>(RunSession(seed, false)));
      out << line;
    }
    return 0;
  }
  if (mode == "check" && argc == 5) {
    const auto digests = ReadDigests(argv[2]);
    const auto first = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    const auto last = static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10));
    int differing = 0, missing = 0;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
      const auto recorded = digests.find(seed);
      if (recorded == digests.end()) {
        ++missing;
        continue;
      }
      if (RunSession(seed, false) != recorded->second) {
        if (++differing <= 20) std::printf("session %u behaves differently (dotora_behaviour show %u)\n", seed, seed);
      }
    }
    std::printf("%u sessions replayed: %d differ, %d not recorded\n", last - first + 1, differing, missing);
    return differing == 0 && missing == 0 ? 0 : 1;
  }
  if (mode == "show" && argc == 3) {
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    std::printf("session %016llx\n", static_cast<unsigned long long>(RunSession(seed, true)));
    return 0;
  }
  std::cerr << "usage: dotora_behaviour record FILE COUNT | check FILE FIRST LAST | show SEED\n";
  return 2;
}
