#pragma once
// The editor state record: the window's variables, the picture surfaces it
// owns for its whole life and the state of the controls the window shows.
// Every operation and event handler of the editor works on one of these;
// the Qt window only paints it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Colour.h"
#include "platform/Platform.h"
#include "platform/ShapeRaster.h"
#include "platform/Surface.h"

namespace dotora {

constexpr int kImageSize = 32;      // cells across and down
constexpr int kCellPitch = 8;       // view pixels per cell, grid line included
constexpr int kViewSize = 256;      // the view's drawing area
constexpr int kSwatchCount = 16;

extern const char* const kCaptionSuffix;  // " - ♪ドトラ[qumi soft♪アプリ]"

// A rectangle overlay in view (or window) pixels.
struct OverlayRect {
  bool visible = false;
  int left = 0, top = 0, width = 0, height = 0;
};

// The marquee and shape preview over the view.
struct OutlineOverlay : OverlayRect {
  int kind = kShapeRectangle;
};

// The rubber-band line over the view, between two view pixels.
struct LineOverlay {
  bool visible = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The floating box: its outer position and size in view pixels, and the
// floating cells it carries, one colour per cell.
struct FloatingBox : OverlayRect {
  Picture cells;
};

// One colour-table entry of an icon file: blue, green, red, 0.
struct RgbQuad {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};

struct Swatch {
  ColourWord background = kWhite;
  std::string tag;  // decimal text of the colour as a surface stores it
};

struct Editor {
  explicit Editor(Platform& platform);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Platform& platform;

  // --- variables of the window ---
  std::uint8_t Tool = 0;
  VbBool Dragging = kFalse;
  float StartX = 0, StartY = 0;
  std::int32_t CurX = 0, CurY = 0;
  float GrabX = 0, GrabY = 0;
  VbBool DraggingBox = kFalse;  // the floating box follows the pointer
  bool ViewHasPointer = false;  // a button pressed inside the view's drawing area is held
  std::string DocTitle;
  std::string SavePath;
  std::string PendingPath;
  std::int16_t HoverIndex = 0;
  std::array<std::uint8_t, 1024> IconBits{};
  std::array<std::uint8_t, 1024> IconMask{};
  std::array<RgbQuad, kSwatchCount> IconPalette{};
  std::string CommandLine;
  std::string DataFolder;

  // --- picture surfaces ---
  Surface Picture1;       // the magnified view, 256 x 256
  Surface Picture2;       // the working image and actual-size preview
  Surface PictureRet;     // undo snapshot
  Surface PictureRet2;    // the image before a lift or paste
  Surface PictureCopy;    // staging for copy, paste, rotate and flip
  Surface PictureFltOri;  // a pasted picture at its own size
  Surface PictureCi;      // 32 x 32 scratch
  Surface PictureOpen;    // the loaded picture file
  Surface PictureHaikei;  // the desktop-coloured square; its pixel is the key colour

  // --- controls ---
  std::string Caption = "♪ドトラ[qumi soft♪アプリ]";
  std::string VersionText = "Ver";
  int VersionBandWidth = 700;
  std::string BannerText = "*";  // LabelLnk
  bool BannerVisible = false;
  std::array<std::string, 2> LabelPos{"-", "-"};  // column, row readout
  std::array<Swatch, kSwatchCount> Label1{};
  ColourWord LabelHaikeiColour = kDesktopColourWord;
  ColourWord pCol = kBlack;
  ColourWord pCol2 = kWhite;
  std::string DialogFileName;  // the file dialog's current file name

  // --- overlays ---
  int ShapeXLeft = -1;  // cross-hair band framing the pointer's column
  int ShapeYTop = -1;   // cross-hair band framing the pointer's row
  OutlineOverlay Shape1;
  LineOverlay Line1;
  ShapeSpec ShapeCi;
  bool ShapeCiVisible = false;
  FloatingBox PictureFlt;
  OverlayRect ShapeImg{true, 8, 72, 32, 32};
  OverlayRect ShapeCMask{false, 0, 0, 41, 33};
};

// The transparent key colour: the desktop colour as rendered now, read from
// the desktop-coloured square at each use.
ColourWord KeyColour(const Editor& ed);

// The caption for a document name.
std::string CaptionFor(const std::string& docTitle);

}  // namespace dotora

namespace dotora {
// Hides the hover highlight over the toolbar and tool buttons.
inline void HideHoverHighlight(Editor& ed) { ed.ShapeCMask.visible = false; }
}  // namespace dotora
