/*
 * Works out how a control looks now by copying its row of the layout table and overriding what the
 * editor's state changes. Hit testing goes through the same LiveControlOf, so the pointer meets
 * controls at their current place, width and visibility. The file drop test in turn builds on the
 * hit test.
 */
#include "layout/LiveControls.h"

#include "model/Palette.h"

namespace dotora {

LiveControl LiveControlOf(const Editor& ed, const Desktop& desktop, const ControlSpec& spec) {
  LiveControl live{spec, spec.shownAtStart, spec.text, spec.background};
  ControlSpec& c = live.spec;
  switch (spec.role) {
    case ControlRole::VersionBand:
      if (ed.settings.versionBandWidened) c.width = kClientWidth;
      live.text = ed.settings.versionText;
      break;
    case ControlRole::Banner:
      live.shown = ed.settings.bannerVisible;
      live.text = ed.settings.bannerText;
      break;
    case ControlRole::Readout:
      live.text = ReadoutText(ed.gesture, spec.index);
      break;
    case ControlRole::LeftWell:
      live.colour = WordOf(ed.settings.leftWell);
      break;
    case ControlRole::RightWell:
      live.colour = WordOf(ed.settings.rightWell);
      break;
    case ControlRole::Swatch:
      live.colour = kPaletteColours[static_cast<size_t>(spec.index)];
      break;
    case ControlRole::BackgroundSwatch:
      live.colour = kDesktopColourWord;  // the desktop colour, as the system renders it
      break;
    // With tool 5 chosen, for example, the frame moves to left 88, top 112.
    case ControlRole::ToolFrame: {
      // Around the chosen tool's button.
      const ControlSpec& button = ControlOf(ControlRole::ToolButton, ed.settings.tool);
      c.left = button.left;
      c.top = button.top;
      break;
    }
    case ControlRole::HoverHighlight: {
      // Over the button it last covered, its size the button's.
      if (const ControlSpec* button = ed.settings.highlightedButton) {
        c.left = button->left, c.top = button->top, c.width = button->width, c.height = button->height;
      }
      live.shown = ed.settings.highlightShown;
      break;
    }
    default:
      break;
  }
  // A label sized to its text takes the pointer over its text's width.
  if (spec.sizedToText) {
    // try_emplace adds a placeholder 0 only for a text not seen before, and that entry is then
    // measured; later calls reuse the stored width. The key is the text alone, so labels with
    // equal texts share one width.
    auto [known, added] = ed.textWidths.try_emplace(live.text, 0);
    if (added) known->second = desktop.TextWidth(live.text);
    c.width = known->second;
  }
  return live;
}

const ControlSpec* ControlUnderPointer(const Editor& ed, const Desktop& desktop, int x, int y) {
  // The table runs from the top of the stack down, so the first hit is the topmost control.
  // Swatches 0 and 1 both cover x = 336, and swatch 0 gets it.
  for (const ControlSpec& spec : WindowLayout()) {
    if (spec.kind == ControlKind::Frame || spec.kind == ControlKind::Mask) continue;
    const LiveControl live = LiveControlOf(ed, desktop, spec);
    const ControlSpec& c = live.spec;
    if (live.shown && x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height) return &spec;
  }
  return nullptr;
}

bool TakesFilesAt(const Editor& ed, const Desktop& desktop, int x, int y) {
  const ControlSpec* under = ControlUnderPointer(ed, desktop, x, y);
  return under == nullptr || (under->events & kTakesFiles) != 0;
}

}  // namespace dotora
