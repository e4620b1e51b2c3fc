// The title screen: the game's name and a chase scene on the field.
#pragma once

#include <filesystem>

#include "tools/assetgen/font.h"
#include "tools/assetgen/sprites.h"

namespace assetgen {

void WriteTitle(const Font& font, const Sprites& sprites, const std::filesystem::path& dataDir);

}  // namespace assetgen
