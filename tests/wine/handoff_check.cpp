// The companion hand-off as a Windows program: starts the editor core in
// companion mode on the Win32 platform, draws one cell and closes. Prints
// the folders the system reported and the code page, for the Wine run.
#include <windows.h>

#include <cstdio>

#include "app/Companion.h"
#include "app/Startup.h"
#include "shell/win32/Win32Platform.h"
#include "shell/win32/Win32Services.h"
#include "tools/PointerDrawing.h"

namespace {
class QuietPlatform : public dotora::Win32Platform {
 public:
  dotora::MessageAnswer ShowMessage(const dotora::MessageRequest& request) override {
    std::printf("message: %s\n", request.text.c_str());
    return dotora::MessageAnswer::Ok;
  }
};
}  // namespace

int main() {
  // The editor's own window: its handle goes with the notice as wParam.
  HWND window = CreateWindowExW(0, L"STATIC", L"dotora", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  QuietPlatform platform;
  platform.SetOwnWindow(window);
  dotora::Editor ed;
  dotora::StartUp(ed, platform, "qmap");
  dotora::ViewPress(ed, KeyColour(platform), 1, {2, 2}, false);  // a pencil dot on cell (2, 2)
  dotora::ViewRelease(ed, 1);
  dotora::CloseRequest(ed, platform);
  std::printf("codepage=%u\n", GetACP());
  std::printf("datafolder=%s\n", dotora::win32::Utf8ToAnsi(ed.settings.dataFolder).c_str());
  std::printf("desktop=%s\n", dotora::win32::Utf8ToAnsi(platform.DesktopFolder()).c_str());
  DestroyWindow(window);
  return 0;
}
