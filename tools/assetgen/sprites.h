// The three agent sprites: read from their text sources, written as keyed PNGs.
#pragma once

#include <filesystem>

#include "present/asset_files.h"
#include "tools/assetgen/raster.h"

namespace assetgen {

// The game's transparent colour; no figure pixel may have it.
constexpr Rgba KeyColour{ColorKey.red, ColorKey.green, ColorKey.blue, 255};

struct Sprites {
  Raster thief;
  Raster caughtThief;
  Raster officer;
};

Sprites LoadSprites(const std::filesystem::path& sourceDir);

// RGB PNGs without alpha: transparent pixels become the key colour.
void WriteSprites(const Sprites& sprites, const std::filesystem::path& dataDir);

}  // namespace assetgen
