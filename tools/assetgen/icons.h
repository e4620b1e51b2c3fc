// Desktop icons: the officer's face, scaled up without smoothing.
#pragma once

#include <filesystem>

#include "tools/assetgen/sprites.h"

namespace assetgen {

// Writes iconsDir/hicolor/NxN/apps/murvello.png for every icon size.
void WriteIcons(const Sprites& sprites, const std::filesystem::path& iconsDir);

// Writes dataDir/icon.png, the 64 px icon that the game's window carries.
void WriteWindowIcon(const Sprites& sprites, const std::filesystem::path& dataDir);

}  // namespace assetgen
