// A bare Win32 window of the editor's size, built the same way as
// dotora.exe: the yardstick for its start-up under Wine. With the argument
// "text" it also draws one line of the editor's Japanese text in its first
// Japanese Gothic face, so that finding and loading the fonts is part of
// the yardstick too. Prints "painted" once its first paint has run, then
// ends.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {
bool drawsText = false;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HBRUSH brush = CreateSolidBrush(RGB(0xC0, 0xFF, 0xC0));
    FillRect(dc, &ps.rcPaint, brush);
    DeleteObject(brush);
    if (drawsText) {
      HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"ＭＳ Ｐゴシック");
      HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      const wchar_t* text = L"選択色　背景色　実サイズ";
      TextOutW(dc, 336, 176, text, static_cast<int>(std::wcslen(text)));
      SelectObject(dc, old);
      DeleteObject(font);
    }
    EndPaint(window, &ps);
    std::puts("painted");
    std::fflush(stdout);
    PostQuitMessage(0);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, w, l);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
  drawsText = arguments != nullptr && std::wcscmp(arguments, L"text") == 0;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.lpszClassName = L"bare";
  RegisterClassExW(&wc);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, 798, 573};
  AdjustWindowRect(&frame, style, FALSE);
  HWND window = CreateWindowExW(0, L"bare", L"bare", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
