// dotora.exe's import without its window, for bench/win32/import.sh: starts
// the editor on the Win32 platform and imports one picture file the way a
// drop does (judge, decode, stretch to 32 x 32, reduce), or only starts
// (bare). Prints the import's time and the process's peak memory; a
// refusal's message goes to standard error.
// Usage: import_bench_win32 import FILE | bare
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/Startup.h"
#include "io/Import.h"
#include "platform/Conversation.h"
#include "shell/win32/Win32Platform.h"
#include "shell/win32/Win32Services.h"

namespace {
class SilentPlatform : public dotora::Win32Platform {
 public:
  dotora::MessageAnswer ShowMessage(const dotora::MessageRequest& r) override {
    std::cerr << r.text << "\n";
    return dotora::MessageAnswer::Ok;
  }
};

double Seconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const std::wstring mode = argv[1];
  if (mode == L"import" && argc != 3) return 2;
  SilentPlatform platform;
  dotora::Editor ed;
  dotora::StartUp(ed, platform, "");
  const double start = Seconds();
  if (mode == L"import") dotora::OpenDroppedFile(ed, platform, {dotora::win32::Utf8(argv[2])});
  const double elapsed = Seconds() - start;
  dotora::AnswerWithModalDialogs(ed.conversation, platform);  // a refusal goes to stderr
  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  std::printf("ms=%.0f peak_kib=%llu imported=%d\n", elapsed * 1000,
              static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024), ed.document.title != "無題" ? 1 : 0);
  return 0;
}
