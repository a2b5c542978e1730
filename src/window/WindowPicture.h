#pragma once
// The window as one list of drawing steps in display pixels at a display's
// scale: what every control looks like now, drawn from the editor's state
// and the layout table. Every rule of how a control looks lives here once
// (fills, sunken borders, frames, the mask pen of the hover highlight, the
// button pictures, the view and the preview at whole display pixels a
// cell, where and how large a text is drawn); a shell only carries the
// steps out, and measures and draws the texts in its font.
#include <string>
#include <vector>

#include "layout/DisplayScale.h"
#include "layout/WindowLayout.h"
#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

// Which of the window's fonts a text is drawn in.
enum class FontRole {
  Label,   // the window's font, kWindowFontPoints
  Banner,  // the companion banner's bold face
};

// A rectangle of display pixels; right and bottom exclusive.
struct DisplayBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const DisplayBox&) const = default;
};

struct DrawStep {
  enum class Kind {
    Fill,     // the box in `colour`
    Picture,  // `picture` with its top-left corner at the box's
    Text,     // `text` in `colour`, in the box, aligned as `align`, top first, clipped to the box
    Mask,     // every pixel of the box keeps only the bits of `colour` (a mask pen)
  } kind = Kind::Fill;
  DisplayBox box;
  ColourWord colour = kBlack;        // resolved: never a system colour word
  const Picture* picture = nullptr;  // kept by the WindowPicture that made the step
  std::string text;
  FontRole font = FontRole::Label;
  TextAlign align = TextAlign::Left;
};

// Makes the window's steps, and keeps the pictures they place (the button
// pictures at the scale, the view frame and the preview) so that drawing
// the window again allocates nothing new.
class WindowPicture {
 public:
  explicit WindowPicture(DisplayScale scale);
  const DisplayScale& Scale() const { return scale_; }
  // The window's size in display pixels.
  int Width() const;
  int Height() const;
  // Every step of the window as the editor's state shows it now, bottom of
  // the stacking order first; valid until the next call. The system's
  // colours and the texts' widths are asked of `platform` now.
  const std::vector<DrawStep>& Steps(const Editor& ed, const Platform& platform);
  // The display pixels to repaint for a change of the layout pixels
  // `changed` (ShownWindow): a label's text box reaches below the label,
  // and a change in the view repaints all of it, whose cells at a display's
  // scale need not fall where its layout pixels do.
  DisplayBox RepaintArea(const PixelRect& changed) const;

 private:
  void AddControl(const Editor& ed, const Platform& platform, const ControlSpec& spec);
  void Fill(int left, int top, int width, int height, ColourWord colour);
  void Place(int left, int top, const Picture& picture);

  DisplayScale scale_;
  std::vector<DrawStep> steps_;
  std::vector<Picture> toolPictures_, toolbarPictures_;
  Picture viewFrame_, scaledViewFrame_, preview_;
};

// The box a control's text is drawn in, in layout pixels: at least a line
// of the window's font high, and for a label sized to its text as wide as
// the window (the text decides how much of it is drawn on).
PixelRect TextBoxOf(const ControlSpec& control);

}  // namespace dotora
