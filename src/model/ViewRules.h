#pragma once
// The rules every part of the editor shares about the magnified view and
// its input: where a cell lies in view pixels, where the marquee and the
// floating box stand around cells, and the values of pointer buttons,
// modifier flags and keys. Nothing else does arithmetic on view pixels
// with bare numbers.
#include <cstdint>

namespace dotora {

constexpr int kImageSize = 32;                      // cells across and down
constexpr int kCellPitch = 8;                       // view pixels per cell, grid line included
constexpr int kViewSize = kImageSize * kCellPitch;  // the view's drawing area, 256 x 256
constexpr int kViewBorder = 1;                      // the view's flat border around its drawing area

// --- a cell in the view ---
// Cell c covers view pixels 8c ... 8c + 6; pixel 8c + 7 carries its grid line.
constexpr int CellStart(int c) { return kCellPitch * c; }
constexpr int CellEnd(int c) { return kCellPitch * c + 6; }
constexpr int GridLineOf(int c) { return kCellPitch * c + 7; }
// The middle of the cell's square: where the rubber band ends.
constexpr int CellCentre(int c) { return kCellPitch * c + 3; }
// The whole cells a drag of `pixels` view pixels moves a box by; a part
// cell does not move it, either way (division truncates toward zero).
constexpr int WholeCellsIn(int pixels) { return pixels / kCellPitch; }
// The cross-hair band framing a column (or row) starts 1 pixel before it,
// is 9 pixels across and runs the view's full length, border to border.
constexpr int CrossHairStart(int c) { return kCellPitch * c - 1; }
constexpr int kCrossHairWidth = kCellPitch + 1;
constexpr int kCrossHairLength = kViewSize + 2;

// --- the marquee and the floating box both stand 3 view pixels outside
// their first cell ---
constexpr int OutlineStart(int firstCell) { return kCellPitch * firstCell - 3; }
// --- the marquee ---
constexpr int MarqueeExtent(int cells) { return kCellPitch * cells + 5; }
// Whether a pointer position lies strictly inside the marquee's outline
// around `cells` cells from `firstCell` (one axis).
constexpr bool InsideMarquee(int firstCell, int cells, float p) {
  return p > static_cast<float>(OutlineStart(firstCell)) &&
         p < static_cast<float>(OutlineStart(firstCell) + MarqueeExtent(cells));
}

// --- the floating box: its outer edge 3 view pixels before its first cell ---
constexpr int BoxExtent(int cells) { return kCellPitch * cells + 6; }
// The view pixel of the box's first cell, from its outer edge.
constexpr int FirstCellPixelOfBox(int start) { return start + 3; }
// Whether a pointer position lies on the box around `cells` cells from
// `firstCell`, its outer edge included (one axis).
constexpr bool OverBox(int firstCell, int cells, float p) {
  return p >= static_cast<float>(OutlineStart(firstCell)) &&
         p < static_cast<float>(OutlineStart(firstCell) + BoxExtent(cells));
}

// --- pointer buttons: press and release report the changed button, moves
// the sum of the held ones ---
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
// Only these three buttons exist for the handlers: a press or release of any
// other (a mouse's back and forward buttons) does nothing.
constexpr bool IsHandledButton(int button) {
  return button == kLeftButton || button == kRightButton || button == kMiddleButton;
}

// --- modifier flags of pointer and key events ---
constexpr int kShiftFlag = 1;
constexpr int kCtrlFlag = 2;
constexpr int kAltFlag = 4;

// --- key codes the editor acts on ---
constexpr int kKeyEscape = 27;
constexpr int kKeyDelete = 46;
constexpr int kKeyA = 65;
constexpr int kKeyC = 67;
constexpr int kKeyN = 78;
constexpr int kKeyO = 79;
constexpr int kKeyS = 83;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;

}  // namespace dotora
