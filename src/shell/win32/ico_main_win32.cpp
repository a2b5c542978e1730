// dotora-ico.exe: turns pictures into icons without a window, each the same
// bytes dotora.exe writes when the picture is opened and saved. A console
// program; names arrive in UTF-16 and are kept whole.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/IconBatch.h"
#include "shell/win32/Win32Platform.h"
#include "shell/win32/Win32Services.h"

namespace {
// The Windows platform, its messages kept for the console instead of shown.
class ConsolePlatform : public dotora::Win32Platform {
 public:
  dotora::MessageAnswer ShowMessage(const dotora::MessageRequest& request) override {
    lastMessage = request.text;
    return dotora::MessageAnswer::Ok;
  }
  std::string lastMessage;
};

// Text for the console in its own code page's characters, or in UTF-16
// where the console takes it.
void Say(FILE* stream, const std::string& utf8) {
  const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = dotora::win32::Wide(utf8);
    DWORD written = 0;
    WriteConsoleW(handle, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    std::fputs(utf8.c_str(), stream);  // a pipe or a file: UTF-8
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(dotora::win32::Utf8(argv[i]));
  const dotora::BatchCommand command = dotora::ParseIconBatch(args);
  if (!command.batch) {
    Say(command.status == 0 ? stdout : stderr, command.reply);
    return command.status;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // WIC for GIF, BMP and icons
  ConsolePlatform platform;
  int failed = 0;
  const dotora::IconBatch& batch = *command.batch;
  const dotora::IconPlan plan = dotora::PlanIcons(batch, platform.PathSeparator());
  for (std::size_t i = 0; i < batch.pictures.size(); ++i) {
    const std::string& picture = batch.pictures[i];
    platform.lastMessage.clear();
    const dotora::Conversion done = dotora::ConvertBatchPicture(platform, batch, plan, i);
    const std::string& icon = plan.icons[i];
    const std::string why = done.why.empty() ? platform.lastMessage : done.why;
    if (!done.ok) ++failed;
    if (!why.empty()) Say(stderr, "dotora-ico: " + (done.ok ? icon : picture) + ": " + dotora::OneLine(why) + "\n");
  }
  return failed == 0 ? 0 : 1;
}
