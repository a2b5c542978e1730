// A stand-in for the companion map program under Wine: a top-level window
// titled "♪ナビロ[qumi soft♪アプリ]" that records the one WM_COPYDATA it
// receives. Usage: peer_win32 OUTFILE SECONDS  (writes OUTFILE.ready first)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Set by main before the window is created, because PeerProc gets no other route to the output
// path.
std::string g_out;

LRESULT CALLBACK PeerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    const auto* bytes = static_cast<const unsigned char*>(record->lpData);
    // cbData counts the closing NUL, so it is dropped here: 5 bytes holding "qmap" and a NUL give
    // a 4-character text. An empty record gives an empty text instead of wrapping below zero.
    std::string text(reinterpret_cast<const char*>(bytes), record->cbData > 0 ? record->cbData - 1 : 0);
    if (FILE* f = std::fopen(g_out.c_str(), "w")) {
      // nul=1 means the last byte received was zero; the size test comes first so that an empty
      // record is never indexed.
      std::fprintf(f, "dwData=%llu cbData=%lu wParamNonZero=%d text=%s nul=%d\n",
                   static_cast<unsigned long long>(record->dwData), static_cast<unsigned long>(record->cbData),
                   wParam != 0 ? 1 : 0, text.c_str(), record->cbData > 0 && bytes[record->cbData - 1] == 0 ? 1 : 0);
      std::fclose(f);
    }
    PostQuitMessage(0);
    return TRUE;
  }
  // The time limit ran out: the loop ends with no OUTFILE written, and since main returns 0 here
  // too, only that file tells the outcomes apart.
  if (message == WM_TIMER) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  g_out = argv[1];
  WNDCLASSW cls{};
  cls.lpfnWndProc = PeerProc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = L"NaviroPeer";
  RegisterClassW(&cls);
  // "♪ナビロ[qumi soft♪アプリ]"
  const wchar_t title[] = L"\u266A\u30CA\u30D3\u30ED[qumi soft\u266A\u30A2\u30D7\u30EA]";
  HWND window = CreateWindowExW(0, cls.lpszClassName, title, WS_OVERLAPPEDWINDOW, 10, 10, 200, 80, nullptr, nullptr,
                                cls.hInstance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  SetTimer(window, 1, static_cast<UINT>(std::atoi(argv[2]) * 1000), nullptr);
  // Created empty, and only once the window exists, so whoever waits for it can then find the
  // window by its title.
  if (FILE* f = std::fopen((g_out + ".ready").c_str(), "w")) std::fclose(f);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
