#pragma once
// The Windows services the editor needs outside Qt: system colours, the
// shell's folders, the program's own folder, files and folders, and the
// companion hand-off by window title. Texts are UTF-8 inside the editor and
// are converted to and from the system's ANSI code page where an "A"
// function of Windows takes them.
#ifdef _WIN32
#include <cstdint>
#include <string>
#include <vector>

#include "pixels/Colour.h"

namespace dotora::win32 {

std::string AnsiToUtf8(const std::string& ansi);
// Empty with ok false when a character has no form in the ANSI code page.
std::string Utf8ToAnsi(const std::string& utf8, bool* ok = nullptr);
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// A path as the wide file calls take it, in the "\\?\" form when it is
// MAX_PATH characters or longer.
std::wstring FilePath(const std::string& path);

ColourWord SystemColour(int index);
// SHGetFolderPathA(window, code, no token, SHGFP_TYPE_CURRENT): the text
// before the first NUL, in UTF-8; empty when the lookup fails.
std::string ShellFolder(int csidl, void* window = nullptr);
constexpr int kCsidlDesktop = 0x0000;
constexpr int kCsidlAppData = 0x001A;
std::string ProgramFolder();
bool Exists(const std::string& path);
bool CreateFolder(const std::string& path);

// The WM_COPYDATA record's bytes as sent: dwData, cbData and the ANSI text
// with its NUL (lpData points at these bytes).
struct CopyData {
  std::uintptr_t dwData = 0;
  std::uint32_t cbData = 0;
  std::vector<char> bytes;
};
// None when the text cannot be written in the ANSI code page.
bool MakeCopyData(const std::string& text, CopyData* out);

// FindWindowA with no class and the title in the ANSI code page.
void* FindWindowByTitle(const std::string& title);
bool ActivateWindow(const std::string& title);
// Sends WM_COPYDATA (dwData 0) with wParam = ownWindow; returns after the
// target has handled it. False when the window is not found.
bool SendCopyData(const std::string& title, void* ownWindow, const std::string& text);

}  // namespace dotora::win32
#endif
