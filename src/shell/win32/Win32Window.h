#pragma once
// The native Windows window: one top-level window whose client area
// carries out the core's drawing steps (WindowPicture) in one pass, its
// texts drawn with GDI, with its pointer, key, drop and close messages
// handed to the core's front door.
#ifdef _WIN32
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "window/FrontDoor.h"
#include "window/ShownWindow.h"
#include "window/WindowPicture.h"
#include "layout/DisplayScale.h"
#include "model/Editor.h"
#include "layout/WindowLayout.h"

namespace dotora::win32 {

class EditorWindow {
 public:
  EditorWindow(Editor& ed, Platform& platform);
  ~EditorWindow();
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  // Creates the window (hidden), centred on the work area.
  bool Create(HINSTANCE instance);
  // Takes dropped files and shows the buttons' tooltips from now on: started
  // once the window has first been painted (OLE and the common controls
  // then initialised), so that they do not delay it.
  void AfterFirstPaint();
  HWND Handle() const { return window_; }
  // Shows what the core's state now says.
  void Refresh();
  // Before a modal box: the pointer is let go and the window shown as it is.
  void BeforeModal();
  // The width of a line of label text in the window's font, in the layout
  // table's pixels.
  int TextWidth(const std::string& utf8) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);

  // Draws the part `dirty` of the client area.
  void Paint(HDC target, const RECT& dirty);
  void DrawTextStep(const DrawStep& step);
  void OnPress(int button, LPARAM l);
  void OnRelease(int button, WPARAM w, LPARAM l);
  // Keeps the pointer's events coming while the core follows a press.
  void FollowPointer();
  void OnKey(int keyCode);
  void OnDrop(HDROP drop);
  void AddTooltips();
  void AcceptDroppedFiles();
  // Fonts, canvas and (once there) tooltips for the display's scale (dots an inch).
  void UseScale(int dpi);
  // The client point of a pointer message, in the display's pixels.
  static WindowPoint PointOf(LPARAM l);

  Editor& ed_;
  Platform& platform_;
  FrontDoor door_;
  ShownWindow shown_;  // what the window showed, to repaint only what changed
  std::wstring shownCaption_;
  HWND window_ = nullptr;
  HWND tooltips_ = nullptr;
  std::vector<std::wstring> tooltipTexts_;  // the toolbar's tooltips, by their pointers
  HFONT font_ = nullptr, bannerFont_ = nullptr;
  DisplayScale scale_;  // of the monitor the window is on
  // The client area's pixels (at the display's scale), painted then copied
  // to the screen at once.
  HDC canvas_ = nullptr;
  HBITMAP canvasBitmap_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  int canvasWidth_ = 0, canvasHeight_ = 0;
  std::optional<WindowPicture> picture_;  // the window's steps at the display's scale
  bool dropTargetRegistered_ = false;
  std::vector<std::string> droppedFiles_;  // dropped, to be opened next
  WindowPoint droppedAt_;
};

}  // namespace dotora::win32
#endif
