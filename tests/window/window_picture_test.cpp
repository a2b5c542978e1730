// The window as the core draws it, without a toolkit: the steps carried out
// on a picture (the texts kept aside, as a shell would draw them), read back as small pictures of
// letters: the tool frame, a colour well's sunken border, the hover
// highlight's mask pen, the version band, the companion banner's text, the
// view's grid at a display's scale, and what a change repaints.
#include "window/WindowPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Startup.h"
#include "support/EditorFixture.h"
#include "tools/ToolChoice.h"
#include "window/PaintSteps.h"
#include "window/ShownWindow.h"

namespace dotora::test::picture {
namespace {

struct Rendered {
  Picture picture;
  std::vector<DrawStep> texts;
};

Rendered Render(const Editor& ed, const Platform& platform, DisplayScale scale = {},
                ChannelOrder order = ChannelOrder::RedHigh) {
  WindowPicture window(scale);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(window.Width()) * window.Height());
  RgbCanvas canvas(pixels.data(), window.Width(), window.Height(), 0, order);
  Rendered out;
  PaintSteps(window.Steps(ed, platform), canvas, {0, 0, canvas.Width(), canvas.Height()},
             [&](const DrawStep& text) { out.texts.push_back(text); });
  out.picture = Picture(window.Width(), window.Height(), kBlack);
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) out.picture.At(x, y) = canvas.Get(x, y);
  return out;
}

// The pixels of a block, one letter a pixel: t teal, g the window's green,
// w white, s grey shadow, d dark grey, l light edge, r red, k black, x
// anything else.
std::vector<std::string> Letters(const Picture& p, int left, int top, int width, int height) {
  const std::map<ColourWord, char> letters = {{0x00808000, 't'},
                                              {kWindowBackground, 'g'},
                                              {kWhite, 'w'},
                                              {MakeColour(128, 128, 128), 's'},
                                              {MakeColour(64, 64, 64), 'd'},
                                              {MakeColour(212, 208, 200), 'l'},
                                              {MakeColour(255, 0, 0), 'r'},
                                              {kBlack, 'k'}};
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) {
      const auto found = letters.find(p.At(x, y));
      row += found == letters.end() ? 'x' : found->second;
    }
    rows.push_back(row);
  }
  return rows;
}

class WindowPictureTest : public EditorTest {};

// The teal frame, five pixels wide, lies around the chosen tool's button.
TEST_F(WindowPictureTest, TheToolFrameLiesAroundTheChosenTool) {
  ToolClick(ed, KeyColour(platform), kLine);
  const Picture p = Render(ed, platform).picture;
  const ControlSpec& button = ControlOf(ControlRole::ToolButton, kLine);
  const auto corner = Letters(p, button.left, button.top, 7, 7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(corner[static_cast<std::size_t>(i)], "ttttttt") << i;
  EXPECT_EQ(corner[5].substr(0, 5), "ttttt");
  EXPECT_NE(corner[5][5], 't');  // the button's picture inside
  const ControlSpec& pencil = ControlOf(ControlRole::ToolButton, kPencil);
  EXPECT_NE(Letters(p, pencil.left, pencil.top, 1, 1)[0], "t");
}

// A colour well: its colour inside a two-pixel sunken border.
TEST_F(WindowPictureTest, AWellIsItsColourInASunkenBorder) {
  SwatchPress(ed.settings, 12, kLeftButton);
  const Picture p = Render(ed, platform).picture;
  const ControlSpec& well = ControlOf(ControlRole::LeftWell);
  EXPECT_EQ(Letters(p, well.left, well.top, 4, 4), (std::vector<std::string>{"ssss", "sddd", "sdrr", "sdrr"}));
  EXPECT_EQ(Letters(p, well.left + well.width - 4, well.top + well.height - 4, 4, 4),
            (std::vector<std::string>{"rrlw", "rrlw", "lllw", "wwww"}));
}

// The hover highlight keeps of what lies under it only the bits of its
// mask word: the window's green under it turns to the mask's green.
TEST_F(WindowPictureTest, TheHoverHighlightMasksWhatLiesUnderIt) {
  const ControlSpec& button = ControlOf(ControlRole::ToolbarButton, kCmdUndo);
  const Picture before = Render(ed, platform).picture;
  PointerOverControl(ed, ControlRole::ToolbarButton, kCmdUndo);
  const Picture after = Render(ed, platform).picture;
  const ControlSpec& mask = ControlOf(ControlRole::HoverHighlight);
  int masked = 0;
  for (int y = button.top; y < button.top + button.height; ++y)
    for (int x = button.left; x < button.left + button.width; ++x) {
      ASSERT_EQ(after.At(x, y), before.At(x, y) & mask.background) << x << "," << y;
      masked += after.At(x, y) != before.At(x, y);
    }
  EXPECT_GT(masked, 0);
}

// The web page paints straight into image data, red in the lowest byte:
// every step, the mask pen's included, gives the same colours that way.
TEST_F(WindowPictureTest, TheWindowIsTheSameInEitherChannelOrder) {
  PointerOverControl(ed, ControlRole::ToolbarButton, kCmdUndo);
  for (const int dpi : {96, 144}) {
    const DisplayScale scale = DisplayScale::ForDpi(dpi);
    EXPECT_EQ(Render(ed, platform, scale, ChannelOrder::RedLow).picture.pixels,
              Render(ed, platform, scale, ChannelOrder::RedHigh).picture.pixels)
        << dpi << " dpi";
  }
  std::uint32_t word = 0;
  RgbCanvas imageData(&word, 1, 1, 0xFF, ChannelOrder::RedLow);
  EXPECT_EQ(imageData.PixelOf(MakeColour(0x12, 0x34, 0x56)), 0xFF563412u);
}

// At start-up the version band spans the window; its text is drawn in a
// box as high as a line of the font, right-aligned.
TEST_F(WindowPictureTest, TheVersionBandSpansTheWindowWithItsText) {
  const Rendered r = Render(ed, platform);
  const ControlSpec& band = ControlOf(ControlRole::VersionBand);
  EXPECT_EQ(r.picture.At(0, band.top), band.background);
  EXPECT_EQ(r.picture.At(kClientWidth - 1, band.top + band.height - 1), band.background);
  const auto text = std::find_if(r.texts.begin(), r.texts.end(),
                                 [&](const DrawStep& s) { return s.text == ed.settings.versionText; });
  ASSERT_NE(text, r.texts.end());
  EXPECT_EQ(text->align, band.align);
  EXPECT_GE(text->box.Height(), 16);
}

// In companion mode the banner shows, its text in the banner's bold face.
TEST_F(WindowPictureTest, TheCompanionBannerIsDrawnInItsFace) {
  const auto banner = [](const Rendered& r) {
    return std::count_if(r.texts.begin(), r.texts.end(), [](const DrawStep& s) { return s.font == FontRole::Banner; });
  };
  EXPECT_EQ(banner(Render(ed, platform)), 0);
  FakePlatform companionPlatform;
  Editor companion;
  StartUp(companion, companionPlatform, "qmap");
  const Rendered r = Render(companion, companionPlatform);
  ASSERT_EQ(banner(r), 1);
  EXPECT_EQ(
      std::find_if(r.texts.begin(), r.texts.end(), [](const DrawStep& s) { return s.font == FontRole::Banner; })->text,
      companion.settings.bannerText);
}

// At every scale each cell is the same whole number of display pixels,
// white then its grid line, and the grid lies inside the view's frame.
TEST_F(WindowPictureTest, TheViewsCellsAreWholeDisplayPixelsAtEveryScale) {
  for (const int dpi : {96, 120, 130, 144, 192}) {
    const DisplayScale scale = DisplayScale::ForDpi(dpi);
    const Picture p = Render(ed, platform, scale).picture;
    const DisplayScale::Area drawn = scale.ViewDrawingArea();
    const int pitch = scale.CellPitch();
    const int y = drawn.top + 10 * pitch + pitch / 2;  // a row away from the cross-hair's
    const auto cell = [&](int c) {
      std::string s;
      for (int x = drawn.left + c * pitch; x < drawn.left + (c + 1) * pitch; ++x)
        s += p.At(x, y) == kGridColour ? '|' : p.At(x, y) == kWhite ? '.' : '?';
      return s;
    };
    EXPECT_EQ(cell(1).front(), '.') << dpi;
    EXPECT_EQ(cell(1).back(), '|') << dpi;
    for (int c = 2; c < kImageSize; ++c) EXPECT_EQ(cell(c), cell(1)) << dpi << " cell " << c;
    const ControlSpec& view = ControlOf(ControlRole::View);
    EXPECT_LE(drawn.left + drawn.side, scale.ToDisplay(view.left + view.width)) << dpi;
    EXPECT_EQ(p.At(scale.ToDisplay(view.left), y), kBlack) << dpi;  // the frame
  }
}

// A readout's new number repaints its whole text box, which reaches past
// the label; a changed cell repaints the whole view at a display's scale.
TEST_F(WindowPictureTest, ARepaintCoversTheTextBoxesAndTheViewItMeets) {
  ShownWindow shown;
  shown.TakeChanges(ed, platform);
  pointer.Move(0, 21 * kCellPitch + 2, 3 * kCellPitch + 2);
  const PixelRect changed = shown.TakeChanges(ed, platform);
  const WindowPicture window{DisplayScale{}};
  const DisplayBox area = window.RepaintArea(changed);
  const PixelRect text = TextBoxOf(ControlOf(ControlRole::Readout, 0));
  EXPECT_LE(area.left, text.left);
  EXPECT_GE(area.right, text.right);
  EXPECT_GE(area.bottom, text.bottom);

  const WindowPicture scaled{DisplayScale::ForDpi(144)};
  ed.document.image.SetPixel(0, 0, kBlackIndex);
  const DisplayBox view = scaled.RepaintArea(shown.TakeChanges(ed, platform));
  const DisplayScale::Area drawn = scaled.Scale().ViewDrawingArea();
  EXPECT_LE(view.left, drawn.left);
  EXPECT_GE(view.right, drawn.left + drawn.side);
  EXPECT_GE(view.bottom, drawn.top + drawn.side);
}

// The whole started window, button pictures included, as recorded at each
// scale (the texts are drawn by the shells and are not in it). A change
// here that is meant (new button art, say) is recorded anew; one that is
// not is a look the user would see changed.
std::uint64_t DigestOf(const Picture& p) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a over the pixels
  for (const ColourWord c : p.pixels) {
    for (int shift = 0; shift < 32; shift += 8) h = (h ^ ((c >> shift) & 0xFF)) * 1099511628211ULL;
  }
  return h;
}

TEST_F(WindowPictureTest, TheStartedWindowLooksAsRecordedAtEveryScale) {
  const std::map<int, std::uint64_t> recorded = {
      {96, 132244366697433216ULL},
      {120, 1762045272060578223ULL},
      {144, 9240528237303604859ULL},
      {192, 9013729473301660411ULL},
  };
  for (const auto& [dpi, digest] : recorded) {
    EXPECT_EQ(DigestOf(Render(ed, platform, DisplayScale::ForDpi(dpi)).picture), digest) << dpi << " dpi";
  }
}

}  // namespace
}  // namespace dotora::test::picture
