// dotora-ico.exe: turns pictures into icons without a window, each the same
// bytes dotora.exe writes when the picture is opened and saved. A console
// program; names arrive in UTF-16 and are kept whole.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "batch/IconBatchRun.h"
#include "platform/TemporaryFiles.h"
#include "shell/win32/Win32Platform.h"
#include "shell/win32/Win32Services.h"

namespace {

// Interrupted (Ctrl+C, Ctrl+Break, the console closed), the batch removes
// the icon it was writing and begins no other; Windows then ends the
// program as usual. The handler runs on a thread of its own, so it may
// wait for a worker creating a temporary file.
BOOL WINAPI RemoveTemporaryFiles(DWORD) {
  dotora::StopTemporaryFiles([](const char* path) { DeleteFileW(dotora::win32::FilePath(path).c_str()); });
  return FALSE;
}

// Text for the console in UTF-16 where it is one, UTF-8 into a pipe or a file.
void Say(FILE* stream, const std::string& utf8) {
  const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = dotora::win32::Wide(utf8);
    DWORD written = 0;
    WriteConsoleW(handle, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    std::fputs(utf8.c_str(), stream);
    std::fflush(stream);
  }
}

// A progress line needs a console on standard error that understands the
// escape sequence clearing a line (Windows 10 and later, once asked).
bool ConsoleRewritesLines() {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(handle, &mode)) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  // "/?" asks a Windows program for its help.
  for (int i = 1; i < argc; ++i)
    args.push_back(std::wstring(argv[i]) == L"/?" ? "--help" : dotora::win32::Utf8(argv[i]));
  const dotora::BatchCommand command = dotora::ParseIconBatch(args);
  if (!command.batch) {
    Say(command.status == 0 ? stdout : stderr, command.reply);
    return command.status;
  }
  SetConsoleCtrlHandler(RemoveTemporaryFiles, TRUE);
  const dotora::BatchConsole console{ConsoleRewritesLines(), [](const std::string& text) { Say(stderr, text); }};
  return dotora::RunIconBatch(
      *command.batch, []() -> std::unique_ptr<dotora::Platform> { return std::make_unique<dotora::Win32Platform>(); },
      console, std::thread::hardware_concurrency());
}
