/*
 * Converts text between UTF-8, UTF-16 and the ANSI code page, and wraps the Windows calls for
 * colours, folders, paths and messages to another window. Paths and folder names go through the
 * wide conversions, while window titles and companion text go through the ANSI one, which can
 * refuse a text. Sending looks up the target by title first, then builds the record and hands it
 * over in a blocking call. Nothing is kept between calls.
 */
#include "shell/win32/Win32Services.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>

namespace dotora::win32 {

// Goes through UTF-16, since Windows converts a code page only to and from it. Each conversion
// runs twice: a null buffer of size 0 asks for the length, then the second call fills a string of
// that length. On code page 932, one hiragana letter is 2 bytes in, 1 wide unit between, and 3
// bytes out.
std::string AnsiToUtf8(const std::string& ansi) {
  if (ansi.empty()) return {};
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), wideLength);
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring Wide(const std::string& utf8) {
  // Windows rejects a source length of 0 as an error, so empty text is answered before the call.
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::string Utf8ToAnsi(const std::string& utf8, bool* ok) {
  const std::wstring wide = Wide(utf8);
  // Windows sets this when it had to put its default character in place of one it could not
  // convert; the whole result is then dropped, not returned with substitutes.
  BOOL lossy = FALSE;
  const int length =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
  std::string ansi(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), length, nullptr, &lossy);
  if (ok != nullptr) *ok = !lossy;
  return lossy ? std::string() : ansi;
}

ColourWord SystemColour(int index) { return static_cast<ColourWord>(GetSysColor(index)) & 0x00FFFFFFu; }

std::string ShellFolder(int csidl, void* window) {
  // The wide call: a folder whose name holds characters outside the ANSI
  // code page keeps them.
  wchar_t buffer[MAX_PATH + 1] = {};
  if (FAILED(SHGetFolderPathW(static_cast<HWND>(window), csidl, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
  buffer[MAX_PATH] = L'\0';
  return Utf8(std::wstring(buffer));  // the text before the first NUL
}

std::string ProgramFolder() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  // Cuts at the last separator and drops it too: C:\Apps\dotora.exe gives C:\Apps.
  path = path.substr(0, path.find_last_of(L"\\/"));
  const int utf8Length =
      WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(utf8Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), utf8Length, nullptr,
                      nullptr);
  return utf8;
}

// A path as the wide file calls take it: one of MAX_PATH characters or more
// gets the "\\?\" form, which has no such limit (the form takes only full
// paths with backslashes, so the path is made full first).
std::wstring FilePath(const std::string& path) {
  std::wstring wide = win32::Wide(path);
  // The switch comes at 248 characters (260 - 12), the limit Windows sets for creating a folder. A
  // path already in the long form passes through, so the prefix is not added twice.
  if (wide.size() < MAX_PATH - 12 || wide.rfind(L"\\\\?\\", 0) == 0) return wide;
  std::wstring full(32768, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  // Zero means failure, and a length not below the buffer's means the path did not fit; either way
  // the path goes on as it was given.
  if (length == 0 || length >= full.size()) return wide;
  full.resize(length);
  // Dropping the two leading backslashes turns \\server\share\a into \\?\UNC\server\share\a; a
  // drive path such as C:\a just gets the prefix.
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share
  return L"\\\\?\\" + full;
}

// True for folders as well as files.
bool Exists(const std::string& path) {
  return !path.empty() && GetFileAttributesW(FilePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CreateFolder(const std::string& path) { return CreateDirectoryW(Wide(path).c_str(), nullptr) != 0; }

bool MakeCopyData(const std::string& text, CopyData* out) {
  bool ok = true;
  const std::string ansi = Utf8ToAnsi(text, &ok);
  if (!ok) return false;
  out->dwData = 0;
  // The count includes the closing NUL, so "abc" is sent as 4 bytes.
  out->cbData = static_cast<std::uint32_t>(ansi.size() + 1);
  out->bytes.assign(ansi.begin(), ansi.end());
  out->bytes.push_back('\0');
  return true;
}

void* FindWindowByTitle(const std::string& title) {
  bool ok = true;
  const std::string ansi = Utf8ToAnsi(title, &ok);
  // A title the code page cannot spell names no window.
  if (!ok) return nullptr;
  return FindWindowA(nullptr, ansi.c_str());
}

bool ActivateWindow(const std::string& title) {
  HWND target = static_cast<HWND>(FindWindowByTitle(title));
  if (target == nullptr) return false;
  // Bringing a minimised window to the foreground does not restore it, so that is done first.
  if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
  return SetForegroundWindow(target) != 0;
}

bool SendCopyData(const std::string& title, void* ownWindow, const std::string& text) {
  HWND target = static_cast<HWND>(FindWindowByTitle(title));
  if (target == nullptr) return false;
  CopyData data;
  if (!MakeCopyData(text, &data)) return false;
  COPYDATASTRUCT record{};
  record.dwData = data.dwData;
  record.cbData = data.cbData;
  record.lpData = data.bytes.data();  // lives until SendMessage returns
  // The call must block: the receiver may read the data only while it handles the message. Its
  // answer is not passed on, so true does not mean the target accepted the text.
  SendMessageA(target, WM_COPYDATA, reinterpret_cast<WPARAM>(ownWindow), reinterpret_cast<LPARAM>(&record));
  return true;
}

}  // namespace dotora::win32
#endif
