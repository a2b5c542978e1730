#include "window/FrontDoor.h"

#include <cmath>
#include <utility>

#include "app/Commands.h"
#include "app/Companion.h"
#include "window/ViewPointer.h"
#include "layout/LiveControls.h"
#include "io/Import.h"
#include "tools/ToolChoice.h"

namespace dotora {

namespace {
bool InsideClientArea(WindowPoint layout) {
  return layout.x >= 0 && layout.y >= 0 && layout.x < kClientWidth && layout.y < kClientHeight;
}

int Whole(float layout) { return static_cast<int>(std::floor(layout)); }
}  // namespace

WindowPoint FrontDoor::InLayout(WindowPoint at) const { return {scale_.ToLayout(at.x), scale_.ToLayout(at.y)}; }

WindowPoint FrontDoor::InView(WindowPoint at) const {
  const DisplayScale::Area area = scale_.ViewDrawingArea();
  return {scale_.ToViewPixel(at.x - static_cast<float>(area.left)),
          scale_.ToViewPixel(at.y - static_cast<float>(area.top))};
}

const ControlSpec* FrontDoor::ControlUnder(WindowPoint at) const {
  const WindowPoint layout = InLayout(at);
  if (!InsideClientArea(layout)) return nullptr;
  return ControlUnderPointer(ed_, platform_, Whole(layout.x), Whole(layout.y));
}

void FrontDoor::PointerPressed(WindowPoint at, int button, int shift) {
  if (TakenByTheQuestion(shift) || !IsHandledButton(button)) return;
  const ControlSpec* target = owner_ != nullptr ? owner_ : ControlUnder(at);
  if (target == nullptr) {
    BackgroundPress(ed_, KeyColour(platform_), button);
    return;
  }
  owner_ = target;
  switch (target->role) {
    case ControlRole::View: {
      const WindowPoint v = InView(at);
      view_.Press(KeyColour(platform_), button, v.x, v.y);
      break;
    }
    case ControlRole::Swatch:
      SwatchPress(ed_.settings, target->index, button);
      break;
    case ControlRole::BackgroundSwatch:
      BackgroundSwatchPress(ed_.settings, button);
      break;
    default:
      break;  // a button acts when it is released over (a click); other controls swallow the press
  }
}

void FrontDoor::PointerMoved(WindowPoint at, int heldButtons, int shift) {
  if (TakenByTheQuestion(shift)) return;
  if (owner_ != nullptr) {
    // Only the view follows a held press; a pressed button waits for its release.
    if (owner_->role == ControlRole::View) {
      const WindowPoint v = InView(at);
      view_.Move(heldButtons, v.x, v.y);
    }
    return;
  }
  if (!InsideClientArea(InLayout(at))) return;
  const ControlSpec* under = ControlUnder(at);
  if (under == nullptr) {
    BackgroundMove(ed_);
  } else if (under->role == ControlRole::View) {
    const WindowPoint v = InView(at);
    view_.Move(heldButtons, v.x, v.y);
  } else if ((under->events & kHandlesHover) != 0) {
    PointerOverControl(ed_, under->role, under->index);
  }
}

void FrontDoor::PointerReleased(WindowPoint at, int button, int heldAfter, int shift) {
  if (TakenByTheQuestion(shift) || !IsHandledButton(button)) return;
  const ControlSpec* owner = owner_;
  if (heldAfter == 0) owner_ = nullptr;
  if (owner == nullptr) {
    // A press begun outside the window, released over the view.
    const ControlSpec* under = ControlUnder(at);
    if (under == nullptr || under->role != ControlRole::View) return;
    owner = under;
  }
  if (owner->role == ControlRole::View) {
    const WindowPoint v = InView(at);
    view_.Release(button, heldAfter, v.x, v.y);
  } else if (owner->kind == ControlKind::PictureButton && button == kLeftButton && ControlUnder(at) == owner) {
    // A click: the left button released over the button it was pressed on.
    ButtonClick(ed_, platform_, owner->role, owner->index);
  }
}

void FrontDoor::PointerLost(int /*shift*/) {
  const ControlSpec* owner = std::exchange(owner_, nullptr);
  if (owner != nullptr && owner->role == ControlRole::View) view_.Release(kLeftButton, 0, -1, -1);
}

void FrontDoor::KeyPressed(int keyCode, int shift) {
  if (!TakenByTheQuestion(shift)) KeyDown(ed_, platform_, keyCode, shift);
}

bool FrontDoor::TakenByTheQuestion(int shift) {
  if (!ed_.conversation.Busy()) return false;
  // What the user is told or asked has the pointer, as a modal box would:
  // a press still followed ends at the first event that comes meanwhile
  // (its release, say), so that nothing is drawn once it is answered.
  if (owner_ != nullptr) PointerLost(shift);
  return true;
}

bool FrontDoor::TakesFilesAt(WindowPoint at) const {
  const WindowPoint layout = InLayout(at);
  return InsideClientArea(layout) && dotora::TakesFilesAt(ed_, platform_, Whole(layout.x), Whole(layout.y));
}

void FrontDoor::FilesDropped(WindowPoint at, const std::vector<std::string>& files) {
  if (TakenByTheQuestion(0) || !TakesFilesAt(at)) return;
  OpenDroppedFile(ed_, platform_, files);
}

void FrontDoor::CloseRequested() { CloseRequest(ed_, platform_); }

const Question* FrontDoor::Asking() const { return ed_.conversation.Next(); }

void FrontDoor::Answered(const Answer& answer) { ed_.conversation.Answer(answer); }

}  // namespace dotora
