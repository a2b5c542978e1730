#include "shell/win32/Win32Window.h"

#ifdef _WIN32
#include <commctrl.h>
#include <windowsx.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <string>
#include <utility>

#include "app/Commands.h"
#include "window/PaintSteps.h"
#include "shell/win32/Win32DropTarget.h"
#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

namespace {
const wchar_t kClassName[] = L"dotora";
// Posted to the window itself: the files a drop brought are opened once the
// drag-and-drop exchange has ended, so a message box about them never
// blocks the program they were dragged from.
const UINT kOpenDroppedFiles = WM_APP + 1;

// The core's key code of a Windows virtual key; 0 for keys it ignores.
int KeyCodeOf(WPARAM key) {
  if (key == VK_ESCAPE) return kKeyEscape;
  if (key == VK_DELETE) return kKeyDelete;
  if (key >= 'A' && key <= 'Z') return static_cast<int>(key);
  return 0;
}

int ShiftFlags() {
  return (GetKeyState(VK_SHIFT) < 0 ? kShiftFlag : 0) + (GetKeyState(VK_CONTROL) < 0 ? kCtrlFlag : 0) +
         (GetKeyState(VK_MENU) < 0 ? kAltFlag : 0);
}

int HeldButtons(WPARAM w) {
  return (w & MK_LBUTTON ? kLeftButton : 0) + (w & MK_RBUTTON ? kRightButton : 0) +
         (w & MK_MBUTTON ? kMiddleButton : 0);
}

// Font enumeration's callback (a stdcall function on 32-bit Windows, which
// a lambda does not convert to): the face exists.
int CALLBACK NoteFontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The window's dots an inch: its monitor's where Windows tells them apart
// (Windows 10 and later), the system's otherwise.
int DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow != nullptr && window != nullptr) {
    if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

// The first of the faces the system has, for the window's Japanese texts.
HFONT MakeFont(int points, bool bold, int dpi) {
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(points, dpi, 72);
  std::wstring chosen;
  for (const char* utf8 : kWindowFontFaces) {
    const std::wstring face = Wide(utf8);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(screen, &wanted, NoteFontFound, reinterpret_cast<LPARAM>(&found), 0);
    if (found) {
      chosen = face;
      break;
    }
  }
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     chosen.empty() ? nullptr : chosen.c_str());
}
}  // namespace

EditorWindow::EditorWindow(Editor& ed, Platform& platform) : ed_(ed), platform_(platform), door_(ed, platform) {}

EditorWindow::~EditorWindow() {
  if (canvas_ != nullptr) DeleteDC(canvas_);
  if (canvasBitmap_ != nullptr) DeleteObject(canvasBitmap_);
  if (font_ != nullptr) DeleteObject(font_);
  if (bannerFont_ != nullptr) DeleteObject(bannerFont_);
}

bool EditorWindow::Create(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  scale_ = DisplayScale::ForDpi(DpiOf(nullptr));
  RECT frame{0, 0, scale_.ToDisplay(kClientWidth), scale_.ToDisplay(kClientHeight)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const int x = work.left + (work.right - work.left - width) / 2, y = work.top + (work.bottom - work.top - height) / 2;
  window_ = CreateWindowExW(0, kClassName, Wide(WindowCaption(ed_)).c_str(), style, x, y, width, height, nullptr,
                            nullptr, instance, this);
  if (window_ == nullptr) return false;
  UseScale(DpiOf(window_));
  // On another monitor than the system's: the size for its scale.
  RECT client{0, 0, scale_.ToDisplay(kClientWidth), scale_.ToDisplay(kClientHeight)};
  AdjustWindowRectEx(&client, style, FALSE, 0);
  SetWindowPos(window_, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return pixels_ != nullptr;
}

void EditorWindow::UseScale(int dpi) {
  scale_ = DisplayScale::ForDpi(dpi);
  door_.UseDisplayScale(scale_);
  picture_.emplace(scale_);
  if (canvas_ != nullptr) DeleteDC(canvas_);
  if (canvasBitmap_ != nullptr) DeleteObject(canvasBitmap_);
  if (font_ != nullptr) DeleteObject(font_);
  if (bannerFont_ != nullptr) DeleteObject(bannerFont_);
  canvasWidth_ = scale_.ToDisplay(kClientWidth);
  canvasHeight_ = scale_.ToDisplay(kClientHeight);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = canvasWidth_;
  info.bmiHeader.biHeight = -canvasHeight_;  // rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(window_);
  canvas_ = CreateCompatibleDC(screen);
  pixels_ = nullptr;
  canvasBitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
  ReleaseDC(window_, screen);
  SelectObject(canvas_, canvasBitmap_);
  font_ = MakeFont(kWindowFontPoints, false, dpi);
  bannerFont_ = MakeFont(kWindowFontPoints, true, dpi);
  // The tooltips, once there, are made again for the new scale.
  if (tooltips_ != nullptr) {
    DestroyWindow(tooltips_);
    AddTooltips();
  }
}

void EditorWindow::AfterFirstPaint() {
  AcceptDroppedFiles();
  AddTooltips();
}

WindowPoint EditorWindow::PointOf(LPARAM l) {
  return {static_cast<float>(GET_X_LPARAM(l)), static_cast<float>(GET_Y_LPARAM(l))};
}

void EditorWindow::AcceptDroppedFiles() {
  auto* target = new FileDropTarget(
      window_,
      [this](POINT at) {
        return door_.TakesFilesAt({static_cast<float>(at.x), static_cast<float>(at.y)});
      },
      [this](POINT at, std::vector<std::string> files) {
        droppedAt_ = {static_cast<float>(at.x), static_cast<float>(at.y)};
        droppedFiles_ = std::move(files);
        PostMessageW(window_, kOpenDroppedFiles, 0, 0);
      });
  dropTargetRegistered_ = RegisterDragDrop(window_, target) == S_OK;
  target->Release();  // the registration holds it
  // Without OLE, files still arrive as WM_DROPFILES, wherever they are dropped.
  if (!dropTargetRegistered_) DragAcceptFiles(window_, TRUE);
}

int EditorWindow::TextWidth(const std::string& utf8) const {
  if (canvas_ == nullptr || font_ == nullptr) return 0;
  const std::wstring wide = Wide(utf8);
  GdiFlush();
  const HGDIOBJ old = SelectObject(canvas_, font_);
  SIZE size{};
  GetTextExtentPoint32W(canvas_, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(canvas_, old);
  return scale_.LayoutWidthOf(static_cast<int>(size.cx));
}

void EditorWindow::AddTooltips() {
  tooltips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
  if (tooltips_ == nullptr) return;
  // Held while the tooltips live; reserved, so no text moves.
  tooltipTexts_.clear();
  tooltipTexts_.reserve(WindowLayout().size());
  for (const ControlSpec& c : WindowLayout()) {
    if (*TooltipOf(c) == '\0') continue;
    tooltipTexts_.push_back(Wide(TooltipOf(c)));
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = static_cast<UINT_PTR>(c.index);
    tool.rect = {scale_.ToDisplay(c.left), scale_.ToDisplay(c.top), scale_.ToDisplay(c.left + c.width),
                 scale_.ToDisplay(c.top + c.height)};
    tool.lpszText = tooltipTexts_.back().data();
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void EditorWindow::Refresh() {
  // What the last event tells or asks the user, in modal boxes.
  AnswerWithModalDialogs(ed_.conversation, platform_);
  if (window_ == nullptr) return;
  const std::wstring caption = Wide(WindowCaption(ed_));
  if (caption != shownCaption_) {
    SetWindowTextW(window_, caption.c_str());
    shownCaption_ = caption;
  }
  const PixelRect changed = shown_.TakeChanges(ed_, platform_);
  if (changed.Empty() || !picture_) return;
  const DisplayBox box = picture_->RepaintArea(changed);
  const RECT area{box.left, box.top, box.right, box.bottom};
  InvalidateRect(window_, &area, FALSE);
}

void EditorWindow::Paint(HDC target, const RECT& dirty) {
  RgbCanvas canvas(pixels_, canvasWidth_, canvasHeight_, 0);
  const std::vector<DrawStep>& steps = picture_->Steps(ed_, platform_);
  // Only the part to repaint is drawn, texts included: a text drawn again
  // over pixels left as they were would darken its smoothed edges.
  const int saved = SaveDC(canvas_);
  IntersectClipRect(canvas_, dirty.left, dirty.top, dirty.right, dirty.bottom);
  GdiFlush();
  PaintSteps(steps, canvas, {dirty.left, dirty.top, dirty.right, dirty.bottom},
             [this](const DrawStep& step) { DrawTextStep(step); });
  GdiFlush();
  RestoreDC(canvas_, saved);
  BitBlt(target, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, canvas_, dirty.left,
         dirty.top, SRCCOPY);
}

void EditorWindow::DrawTextStep(const DrawStep& step) {
  GdiFlush();
  SelectObject(canvas_, step.font == FontRole::Banner ? bannerFont_ : font_);
  SetBkMode(canvas_, TRANSPARENT);
  SetTextColor(canvas_, RGB(RedOf(step.colour), GreenOf(step.colour), BlueOf(step.colour)));
  RECT box{step.box.left, step.box.top, step.box.right, step.box.bottom};
  const UINT align = step.align == TextAlign::Centre  ? DT_CENTER
                     : step.align == TextAlign::Right ? DT_RIGHT
                                                      : DT_LEFT;
  const std::wstring wide = Wide(step.text);
  DrawTextW(canvas_, wide.c_str(), static_cast<int>(wide.size()), &box, align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  GdiFlush();
}

void EditorWindow::OnPress(int button, LPARAM l) {
  SetFocus(window_);
  door_.PointerPressed(PointOf(l), button, ShiftFlags());
  FollowPointer();
  Refresh();
}

void EditorWindow::OnRelease(int button, WPARAM w, LPARAM l) {
  door_.PointerReleased(PointOf(l), button, HeldButtons(w), ShiftFlags());
  FollowPointer();
  Refresh();
}

void EditorWindow::FollowPointer() {
  // While the core follows a press, the pointer's events come here even
  // from outside the window.
  if (door_.HoldsPointer() && GetCapture() != window_) SetCapture(window_);
  if (!door_.HoldsPointer() && GetCapture() == window_) ReleaseCapture();
}

void EditorWindow::BeforeModal() {
  // A modal box takes the pointer: this window must not keep it.
  if (GetCapture() == window_) ReleaseCapture();
  Refresh();
}

void EditorWindow::OnKey(int keyCode) {
  if (keyCode == 0) return;
  door_.KeyPressed(keyCode, ShiftFlags());
  Refresh();
}

void EditorWindow::OnDrop(HDROP drop) {
  POINT at{};
  DragQueryPoint(drop, &at);
  const std::vector<std::string> files = FilesOf(drop);
  DragFinish(drop);
  door_.FilesDropped({static_cast<float>(at.x), static_cast<float>(at.y)}, files);
  Refresh();
}

LRESULT CALLBACK EditorWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<EditorWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<EditorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, w, l);
  return self->Handle(message, w, l);
}

LRESULT EditorWindow::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window_, &ps);
      Paint(dc, ps.rcPaint);
      EndPaint(window_, &ps);
      // For start-up timing: with DOTORA_EXIT_AFTER_FIRST_PAINT set, the
      // program prints "painted" once its window has first been painted,
      // then ends.
      if (GetEnvironmentVariableW(L"DOTORA_EXIT_AFTER_FIRST_PAINT", nullptr, 0) > 0) {
        std::puts("painted");
        std::fflush(stdout);
        PostQuitMessage(0);
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SYSCOLORCHANGE:
      // The desktop's colour is shown in the window (the square behind the
      // preview, the transparent cells): all of it is painted again.
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: laid out again for it, at the
      // size Windows suggests.
      // A scale no monitor has is kept to the nearest one a monitor can
      // have, and the window takes the size of that scale, not the one
      // suggested for the claimed scale.
      UseScale(HIWORD(w));
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      RECT size = *suggested;
      if (scale_.dpi != HIWORD(w)) {
        size = {0, 0, scale_.ToDisplay(kClientWidth), scale_.ToDisplay(kClientHeight)};
        AdjustWindowRectEx(&size, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE, 0);
      }
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, size.right - size.left, size.bottom - size.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    }
    case WM_LBUTTONDOWN:
      OnPress(kLeftButton, l);
      return 0;
    case WM_RBUTTONDOWN:
      OnPress(kRightButton, l);
      return 0;
    case WM_MBUTTONDOWN:
      OnPress(kMiddleButton, l);
      return 0;
    case WM_MOUSEMOVE:
      door_.PointerMoved(PointOf(l), HeldButtons(w), ShiftFlags());
      Refresh();
      return 0;
    case WM_LBUTTONUP:
      OnRelease(kLeftButton, w, l);
      return 0;
    case WM_RBUTTONUP:
      OnRelease(kRightButton, w, l);
      return 0;
    case WM_MBUTTONUP:
      OnRelease(kMiddleButton, w, l);
      return 0;
    case WM_KEYDOWN:
      OnKey(KeyCodeOf(w));
      return 0;
    case WM_SYSKEYDOWN:
      // With Alt held, letters arrive as system keys: the editor's own keys
      // go to the editor (Alt+V pastes), and the system still gets every
      // system key for its meaning (Alt+F4, Alt+Space, Alt+Esc).
      if (IsEditorKey(KeyCodeOf(w))) OnKey(KeyCodeOf(w));
      return DefWindowProcW(window_, message, w, l);
    case WM_SYSCHAR:
      // The letter of an Alt+key the editor took: without a menu to open,
      // the system would only answer it with a beep.
      if (IsEditorKey(KeyCodeOf(static_cast<WPARAM>(towupper(static_cast<wint_t>(w)))))) return 0;
      return DefWindowProcW(window_, message, w, l);
    case WM_CAPTURECHANGED:
      // Another window took the pointer (a modal box, a task switch): the
      // press this window was following ends here, as its release would.
      if (reinterpret_cast<HWND>(l) != window_ && door_.HoldsPointer()) {
        door_.PointerLost(ShiftFlags());
        Refresh();
      }
      return 0;
    case WM_DROPFILES:
      OnDrop(reinterpret_cast<HDROP>(w));
      return 0;
    case kOpenDroppedFiles:
      door_.FilesDropped(droppedAt_, std::exchange(droppedFiles_, {}));
      Refresh();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;  // the session may end: the icon is handed over when it does
    case WM_ENDSESSION:
      // The session ends without closing the window first: the close request
      // runs here (once, whichever comes first), and its files are on the
      // disk before this returns and the process may be ended.
      if (w) {
        door_.CloseRequested();
        AnswerWithModalDialogs(ed_.conversation, platform_);
      }
      return 0;
    case WM_CLOSE:
      door_.CloseRequested();
      AnswerWithModalDialogs(ed_.conversation, platform_);
      DestroyWindow(window_);  // the close is never cancelled
      return 0;
    case WM_DESTROY:
      if (dropTargetRegistered_) RevokeDragDrop(window_);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, message, w, l);
  }
}

}  // namespace dotora::win32
#endif
