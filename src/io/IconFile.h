#pragma once
// The one icon format the editor writes: a single 32 x 32 image at 4 bits
// per pixel with the 16-colour palette and a 1-bit transparency mask,
// exactly 766 bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Editor.h"
#include "platform/Platform.h"

namespace dotora {

constexpr int kIconFileSize = 766;
constexpr int kIconImageOffset = 22;  // after the directory and its one entry
constexpr int kIconHeaderSize = 40;
constexpr int kIconCellCount = kImageSize * kImageSize;

// The cells of an icon as the file stores them, bottom row first: each
// cell's palette index (0 when transparent) and its mask bit (1 transparent).
struct IconCells {
  std::array<std::uint8_t, kIconCellCount> bits{};
  std::array<std::uint8_t, kIconCellCount> mask{};
};

// Length in bytes of one bitmap row, padded to a multiple of 4.
std::int32_t RowBytes(std::int32_t width, std::int32_t bits);
// The palette index and transparency of every cell of the 32 x 32 picture,
// with the key showing as `key` now: a key cell is transparent, and so is
// a cell of the palette colour the key shows as (on a desktop of a palette
// colour the two look alike, and the icon keeps what the window shows).
IconCells IconCellsOf(const IndexedPicture& cells, ColourWord key);
// The whole file from the cells and the palette.
std::vector<std::uint8_t> EncodeIcon(const IconCells& cells, const std::array<RgbQuad, kPaletteSize>& palette);
// The 32 x 32 picture encoded as an icon file.
std::vector<std::uint8_t> IconFileBytes(const IndexedPicture& cells, ColourWord key);
// The document's picture encoded as an icon file, as the view shows it now.
std::vector<std::uint8_t> IconFileBytes(const Document& document, ColourWord key);
// Writes the icon the view shows to `path`, whole or not at all: a failure
// leaves any existing file untouched.
WriteOutcome WriteIconFile(const Document& document, Platform& platform, const std::string& path);
// Tells the user that the icon could not be written to `path`, and why.
void ShowWriteFailure(Editor& ed, const std::string& path, const Refusal& refusal);
// Tells the user that the icon was written to `path`, with the warning
// the write gave, if any.
void ShowWriteWarning(Editor& ed, const std::string& path, const Written& written);

// The transparency mask of a 32 x 32, 16-colour single-image icon file, by
// cell (row 0 at the top): true where the cell is transparent. None for a
// file of any other kind, or one shorter than the layout.
std::optional<std::array<bool, kIconCellCount>> ReadIconMask(std::span<const std::uint8_t> bytes);

}  // namespace dotora
