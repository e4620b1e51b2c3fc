// Desktop icons: the officer's face, scaled up without smoothing.
#pragma once

#include <filesystem>

#include "tools/assetgen/sprites.h"

namespace assetgen {

// Writes iconsDir/hicolor/NxN/apps/murvello.png for every icon size.
void WriteIcons(const Sprites& sprites, const std::filesystem::path& iconsDir);

}  // namespace assetgen
