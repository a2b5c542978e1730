/*
 * Checks the palette as the swatches show it and as icon files store it, the key colour taken from
 * the desktop, and the wells' starting colours.
 */
#include "model/Palette.h"

#include "layout/LiveControls.h"
#include "layout/WindowLayout.h"
#include "support/EditorFixture.h"
#include "tools/PointerDrawing.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

using PaletteTest = EditorTest;

TEST_F(PaletteTest, SwatchesShowThePalette) {
  for (int i = 0; i < kPaletteSize; ++i) {
    EXPECT_EQ(LiveControlOf(ed, platform, ControlOf(ControlRole::Swatch, i)).colour,
              kPaletteColours[static_cast<std::size_t>(i)]);
  }
}

// A ColourWord has red in its low byte, an icon's palette entry has blue first: red, index 12, is
// 0x000000FF in one and 0, 0, 255, 0 in the other.
TEST_F(PaletteTest, IconPaletteIsBlueGreenRedZero) {
  const RgbQuad& darkBlue = IconPalette()[1];
  EXPECT_EQ((std::array<int, 4>{darkBlue.blue, darkBlue.green, darkBlue.red, darkBlue.reserved}),
            (std::array<int, 4>{128, 0, 0, 0}));
  const RgbQuad& red = IconPalette()[12];
  EXPECT_EQ((std::array<int, 4>{red.blue, red.green, red.red, red.reserved}), (std::array<int, 4>{0, 0, 255, 0}));
}

TEST_F(PaletteTest, KeyColourIsReadAfreshAtEachUse) {
  EXPECT_EQ(KeyColour(platform), platform.desktopColour);
  // A key colour remembered from the first call would fail the second check.
  platform.desktopColour = 0x00112233;
  EXPECT_EQ(KeyColour(platform), 0x00112233u);
}

TEST_F(PaletteTest, WellsStartBlackAndWhite) {
  EXPECT_EQ(ed.settings.leftWell, kBlackIndex);
  EXPECT_EQ(ed.settings.rightWell, kWhiteIndex);
}

}  // namespace
}  // namespace dotora::test
