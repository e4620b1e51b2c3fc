// PNG output through libpng.
#pragma once

#include <filesystem>

#include "tools/assetgen/raster.h"

namespace assetgen {

enum class PngChannels { Rgb, Rgba };

// Writes the picture as 8-bit RGB (alpha dropped) or RGBA; throws on failure.
void WritePng(const std::filesystem::path& path, const Raster& picture, PngChannels channels);

}  // namespace assetgen
