#pragma once
// The one icon format the editor writes: a single 32 x 32 image at 4 bits
// per pixel with the 16-colour palette and a 1-bit transparency mask,
// exactly 766 bytes.
#include <cstdint>
#include <vector>

#include "image/Editor.h"

namespace dotora {

constexpr int kIconFileSize = 766;
constexpr int kIconImageOffset = 22;  // after the directory and its one entry
constexpr int kIconHeaderSize = 40;

// Length in bytes of one bitmap row, padded to a multiple of 4.
std::int32_t RowBytes(std::int32_t width, std::int32_t bits);
// Rewrites IconBits and IconMask from the magnified view: palette index and
// transparency of every cell, as the view shows it.
void BuildIconBits(Editor& ed);
// The whole file, from IconBits, IconMask and IconPalette.
std::vector<std::uint8_t> IconFileBytes(const Editor& ed);
// Builds the icon and writes it to SavePath, whole or not at all: a
// failure leaves any existing file untouched.
WriteOutcome WriteIconFile(Editor& ed);
// Tells the user that the icon could not be written to `path`, and why.
void ShowWriteFailure(Editor& ed, const std::string& path, const WriteOutcome& outcome);

}  // namespace dotora
