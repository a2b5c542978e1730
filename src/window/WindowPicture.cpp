/*
 * Turns the editor's state into the list of drawing steps a shell carries out. The constructor
 * prepares the button pictures once for the scale; each call to Steps then clears the list, fills
 * the background and walks the layout table backwards, and AddControl appends what each shown
 * control needs through Fill, Place or a step of its own. Picture steps hold pointers to pictures
 * kept in this object, so the list depends on the object and on its latest redraw. RepaintArea
 * works apart from the list, from the layout table and the scale alone.
 */
#include "window/WindowPicture.h"

#include <algorithm>

#include "art/ButtonPictures.h"
#include "layout/LiveControls.h"
#include "window/ViewFrame.h"

namespace dotora {

namespace {
// A button's picture where the layout places it, at the display's scale.
Picture ButtonPictureAt(const ControlSpec& button, const DisplayScale& scale) {
  const Picture picture =
      button.role == ControlRole::ToolButton ? ToolButtonPicture(button.index) : ToolbarButtonPicture(button.index);
  if (scale.dpi == kBaseDpi) return picture;
  return ScalePictureForDisplay(picture, button.left, button.top, scale);
}

// The banner face needs both a point size of its own and bold; a control with just one of the two
// gets the label font.
FontRole FontOf(const ControlSpec& control) {
  return control.fontPoints > 0 && control.bold ? FontRole::Banner : FontRole::Label;
}
}  // namespace

PixelRect TextBoxOf(const ControlSpec& c) {
  // A line of the window's font is 16 pixels high at 100 %: a label
  // shorter than that still shows its text whole.
  constexpr int kLineHeight = 16;
  // A label sized to its text ends at the window's right edge, wherever it starts. For the height,
  // a label at top 10 that is 12 high ends at 26, while one 20 high ends at 30.
  return {c.left, c.top, c.sizedToText ? kClientWidth : c.left + c.width, c.top + std::max(c.height, kLineHeight)};
}

WindowPicture::WindowPicture(DisplayScale scale) : scale_(scale) {
  // Pushed in tool order, so that a tool's number is also its place in the vector, which
  // AddControl relies on.
  for (int tool = 0; tool < kToolCount; ++tool)
    toolPictures_.push_back(ButtonPictureAt(ControlOf(ControlRole::ToolButton, tool), scale_));
  for (const ControlSpec& c : WindowLayout()) {
    if (c.role != ControlRole::ToolbarButton) continue;
    // Toolbar buttons may stand in the table in any order and with gaps: index 5 met first makes
    // six entries, and an index without a button keeps an empty picture.
    if (static_cast<std::size_t>(c.index) >= toolbarPictures_.size()) toolbarPictures_.resize(c.index + 1u);
    toolbarPictures_[static_cast<std::size_t>(c.index)] = ButtonPictureAt(c, scale_);
  }
}

int WindowPicture::Width() const { return scale_.ToDisplay(kClientWidth); }
int WindowPicture::Height() const { return scale_.ToDisplay(kClientHeight); }

void WindowPicture::Fill(int left, int top, int width, int height, ColourWord colour) {
  DrawStep step;
  // Both edges are scaled, not the width, so neighbours share an edge whatever the rounding: a box
  // from 10 to 15 ends on the display pixel where one starting at 15 begins.
  step.kind = DrawStep::Kind::Fill;
  step.box = {scale_.ToDisplay(left), scale_.ToDisplay(top), scale_.ToDisplay(left + width),
              scale_.ToDisplay(top + height)};
  step.colour = colour;
  steps_.push_back(std::move(step));
}

// Unlike Fill, this takes a corner already in display pixels and a picture already at its final
// size. The step keeps only the picture's address, so pass a member, never a temporary.
void WindowPicture::Place(int left, int top, const Picture& picture) {
  DrawStep step;
  step.kind = DrawStep::Kind::Picture;
  step.box = {left, top, left + picture.width, top + picture.height};
  step.picture = &picture;
  steps_.push_back(std::move(step));
}

const std::vector<DrawStep>& WindowPicture::Steps(const Editor& ed, const Platform& platform) {
  steps_.clear();
  Fill(0, 0, kClientWidth, kClientHeight, kWindowBackground);
  const auto layout = WindowLayout();
  // The table's first entry is drawn last and so ends up on top.
  for (auto it = layout.rbegin(); it != layout.rend(); ++it) AddControl(ed, platform, *it);
  return steps_;
}

void WindowPicture::AddControl(const Editor& ed, const Platform& platform, const ControlSpec& spec) {
  const LiveControl live = LiveControlOf(ed, platform, spec);
  if (!live.shown) return;
  // From here on use the live spec, not the table's: its measures may differ from the table's for
  // the current state.
  const ControlSpec& c = live.spec;
  switch (c.kind) {
    case ControlKind::Surface:
      if (c.role == ControlRole::View) {
        // The black fill goes first and stays visible as the border wherever the frame placed over
        // it does not reach.
        Fill(c.left, c.top, c.width, c.height, kBlack);
        DrawViewFrame(ed, KeyColour(platform), viewFrame_);
        if (scale_.dpi == kBaseDpi) {
          Place(c.left + kViewBorder, c.top + kViewBorder, viewFrame_);
        } else {
          // Whole display pixels for every cell, its grid line sharp.
          ScaleViewFrameForDisplay(viewFrame_, scale_, scaledViewFrame_);
          const DisplayScale::Area drawn = scale_.ViewDrawingArea();
          Place(drawn.left, drawn.top, scaledViewFrame_);
        }
      } else {
        // A surface that is not the view is taken for the preview. There is one preview_ member,
        // so a second such surface would overwrite the picture the first one's step points to.
        preview_ = PreviewFrame(ed.document, KeyColour(platform));
        if (scale_.dpi != kBaseDpi) preview_ = ScalePictureForDisplay(preview_, c.left, c.top, scale_);
        Place(scale_.ToDisplay(c.left), scale_.ToDisplay(c.top), preview_);
      }
      break;
    case ControlKind::Text: {
      // Without a background colour, whatever was drawn beneath shows through. The fill covers the
      // label's own size, not the larger text box, and happens even when there is no text.
      if (c.background != kNoColour) Fill(c.left, c.top, c.width, c.height, Resolve(c.background, &platform));
      if (live.text.empty()) break;
      const PixelRect box = TextBoxOf(c);
      DrawStep step;
      step.kind = DrawStep::Kind::Text;
      step.box = {scale_.ToDisplay(box.left), scale_.ToDisplay(box.top), scale_.ToDisplay(box.right),
                  scale_.ToDisplay(box.bottom)};
      step.colour = Resolve(c.foreground, &platform);
      step.text = live.text;
      step.font = FontOf(c);
      step.align = c.align;
      steps_.push_back(std::move(step));
      break;
    }
    case ControlKind::ColourBox:
      Fill(c.left, c.top, c.width, c.height, Resolve(live.colour, &platform));
      // The edges come relative to the control's corner and are drawn after the colour, which
      // would otherwise cover them.
      for (const EdgeRect& e : SunkenBorder(c.width, c.height))
        Fill(c.left + e.left, c.top + e.top, e.width, e.height, e.colour);
      break;
    case ControlKind::PictureButton: {
      const auto& pictures = c.role == ControlRole::ToolButton ? toolPictures_ : toolbarPictures_;
      Place(scale_.ToDisplay(c.left), scale_.ToDisplay(c.top), pictures[static_cast<std::size_t>(c.index)]);
      break;
    }
    case ControlKind::Frame:
      for (const EdgeRect& e : FrameOutline(c.width, c.height, c.outlineWidth, c.foreground))
        Fill(c.left + e.left, c.top + e.top, e.width, e.height, e.colour);
      break;
    // A mask changes pixels already drawn, so it affects only controls that come later in the
    // table. Its colour is passed on without Resolve.
    case ControlKind::Mask: {
      DrawStep step;
      step.kind = DrawStep::Kind::Mask;
      step.box = {scale_.ToDisplay(c.left), scale_.ToDisplay(c.top), scale_.ToDisplay(c.left + c.width),
                  scale_.ToDisplay(c.top + c.height)};
      step.colour = c.background;
      steps_.push_back(std::move(step));
      break;
    }
  }
}

DisplayBox WindowPicture::RepaintArea(const PixelRect& changed) const {
  if (changed.Empty()) return {};
  // A text box the change meets is repainted whole: its text reaches past
  // its label. One layout pixel more on each side takes in the rounding
  // of a fractional scale.
  const auto meets = [](const PixelRect& a, const PixelRect& b) {
    // Edges are exclusive at right and bottom: boxes that merely touch, one ending at 10 and the
    // other starting at 10, do not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  // Labels are tested against the original change, not the growing area, so one label taken in
  // does not pull in its neighbours.
  PixelRect area = changed;
  for (const ControlSpec& c : WindowLayout())
    if (c.kind == ControlKind::Text && meets(changed, TextBoxOf(c))) area.Unite(TextBoxOf(c));
  // A change from 10 to 20 is scaled as 9 to 21. At the window's edge this can go below 0; nothing
  // here clips it.
  area = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
  DisplayBox box{scale_.ToDisplay(area.left), scale_.ToDisplay(area.top), scale_.ToDisplay(area.right),
                 scale_.ToDisplay(area.bottom)};
  const ControlSpec& view = ControlOf(ControlRole::View);
  if (changed.left < view.left + view.width && changed.right > view.left && changed.top < view.top + view.height &&
      changed.bottom > view.top) {
    const DisplayScale::Area drawn = scale_.ViewDrawingArea();
    box.left = std::min(box.left, scale_.ToDisplay(view.left));
    box.top = std::min(box.top, scale_.ToDisplay(view.top));
    // The drawing area's size is set separately from the view's scaled edges and may end before or
    // after them, so the farthest edge wins.
    box.right = std::max({box.right, drawn.left + drawn.side + 1, scale_.ToDisplay(view.left + view.width)});
    box.bottom = std::max({box.bottom, drawn.top + drawn.side + 1, scale_.ToDisplay(view.top + view.height)});
  }
  return box;
}

}  // namespace dotora
