// dotora.exe: the 32 x 32 pixel-icon editor as a native Windows program.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <string>
#include <thread>

#include "app/Startup.h"
#include "art/ButtonPictures.h"
#include "shell/win32/Win32Platform.h"
#include "shell/win32/Win32Services.h"
#include "shell/win32/Win32Window.h"

namespace {
// The command line after the program's name, as Windows passes it.
std::wstring TextAfterProgramName(const wchar_t* line) {
  const wchar_t* p = line;
  if (*p == L'"') {
    ++p;
    while (*p != L'\0' && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p != L'\0' && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // The button pictures are drawn while the window's services start; the
  // window's first look waits for them if need be.
  const std::jthread buttonPictures(dotora::DrawButtonPictures);
  dotora::Win32Platform platform;
  dotora::Editor editor;
  dotora::win32::EditorWindow window(editor, platform);
  if (!window.Create(instance)) return 1;
  platform.SetOwnWindow(window.Handle());
  platform.SetBeforeModal([&window] { window.BeforeModal(); });
  platform.SetTextMeasure([&window](const std::string& text) { return window.TextWidth(text); });
  dotora::StartUp(editor, platform, dotora::win32::Utf8(TextAfterProgramName(GetCommandLineW())));
  window.Refresh();
  ShowWindow(window.Handle(), show);
  UpdateWindow(window.Handle());
  // What the user reaches only once the window is there, started after its
  // first paint: OLE for drag and drop (it starts COM too, for the
  // dialogs) and the common controls for the tooltips.
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  window.AfterFirstPaint();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  OleUninitialize();
  return 0;
}
