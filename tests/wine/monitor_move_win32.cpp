// Tells a window that it now stands on a monitor of another scale, as
// Windows does when the window is dragged onto it: WM_DPICHANGED with the
// new dots an inch and the window's suggested rectangle (its client area
// the layout at that scale). The rectangle is handed over in the window's
// own process, where the system would put it.
// Usage: monitor_move_win32 CLASS DPI   (the window's class; exit 0: it answered)
#include <windows.h>

#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const HWND window = FindWindowW(argv[1], nullptr);
  if (window == nullptr) return 3;
  const int dpi = _wtoi(argv[2]);
  RECT now{};
  GetWindowRect(window, &now);
  // The layout's client size at the new scale, rounded half up, framed.
  RECT suggested{0, 0, (798 * dpi * 2 + 96) / 192, (573 * dpi * 2 + 96) / 192};
  AdjustWindowRectEx(&suggested, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  OffsetRect(&suggested, now.left - suggested.left, now.top - suggested.top);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  const HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
  if (target == nullptr) return 4;
  void* remote = VirtualAllocEx(target, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (remote == nullptr || !WriteProcessMemory(target, remote, &suggested, sizeof suggested, nullptr)) return 5;
  DWORD_PTR answer = 0;
  const bool answered = SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                            reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 10000, &answer) != 0;
  VirtualFreeEx(target, remote, 0, MEM_RELEASE);
  CloseHandle(target);
  return answered ? 0 : 6;
}
