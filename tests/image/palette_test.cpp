/*
 * Checks the colours an editor has right after start-up, in the swatches, the icon palette, the
 * scratch surface and the two wells. It also checks that the key colour follows the desktop's
 * colour while the editor runs.
 */
#include "image/Palette.h"

#include "io/ColourReduction.h"
#include "support/EditorFixture.h"
#include "tools/PointerDrawing.h"
#include "tools/ToolChoice.h"

namespace dotora::test {
namespace {

using PaletteTest = EditorTest;

TEST_F(PaletteTest, SwatchTagsAreTheStoredColours) {
  // Tags are the colour word in decimal, with red in the low byte: 12632256 is 0xC0C0C0, and plain
  // red is 255.
  EXPECT_EQ(ed.swatches[7].tag, "12632256");
  EXPECT_EQ(ed.swatches[8].tag, "8421504");
  EXPECT_EQ(ed.swatches[12].tag, "255");
  EXPECT_EQ(ed.swatches[15].tag, "16777215");
  for (int i = 0; i < kSwatchCount; ++i) EXPECT_EQ(ed.swatches[i].background, kPaletteColours[i]);
}

TEST_F(PaletteTest, IconPaletteIsBlueGreenRedZero) {
  const RgbQuad& darkBlue = ed.iconPalette[1];
  // The icon palette puts blue first, the reverse of the colour word.
  EXPECT_EQ((std::array<int, 4>{darkBlue.blue, darkBlue.green, darkBlue.red, darkBlue.reserved}),
            (std::array<int, 4>{128, 0, 0, 0}));
  const RgbQuad& red = ed.iconPalette[12];
  EXPECT_EQ((std::array<int, 4>{red.blue, red.green, red.red, red.reserved}), (std::array<int, 4>{0, 0, 255, 0}));
}

TEST_F(PaletteTest, ScratchSurfaceEndsWhite) {
  EXPECT_EQ(ed.scratch.ReadPixel(31, 31), static_cast<std::int32_t>(kWhite));
}

TEST_F(PaletteTest, KeyColourIsReadAfreshAtEachUse) {
  EXPECT_EQ(KeyColour(ed), platform.desktopColour);
  // Changed after start-up, so a key colour remembered from then would fail the next check.
  platform.desktopColour = 0x00112233;
  EXPECT_EQ(KeyColour(ed), 0x00112233u);
}

TEST_F(PaletteTest, WellsStartBlackAndWhite) {
  EXPECT_EQ(ed.leftColour, kBlack);
  EXPECT_EQ(ed.rightColour, kWhite);
}

}  // namespace
}  // namespace dotora::test
