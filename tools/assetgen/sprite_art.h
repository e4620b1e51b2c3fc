// Sprites drawn as text: one character per pixel, colours from a palette file.
//
// Palette file: lines "C R G B [name]" give character C the colour (R, G, B).
// Sprite file: every line that is not blank and does not start with '#' is a
// row of pixels, all rows of one width. '.' is always transparent.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "tools/assetgen/raster.h"

namespace assetgen {

constexpr char TransparentMark = '.';

using Palette = std::array<std::optional<Rgba>, 128>;

// Both throw with the file and line on a malformed file.
Palette LoadPalette(const std::filesystem::path& path);
// Transparent pixels come out with alpha 0, the others opaque.
Raster LoadSprite(const std::filesystem::path& path, const Palette& palette);

}  // namespace assetgen
