// Writing a PNG file through libpng; the game's frames and the asset
// generator's pictures both pass through here.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Writes rows of 8-bit RGB (3 bytes a pixel) or RGBA (4) as a PNG file;
// false on failure.
bool WritePngFile(const char* path, std::span<const std::uint8_t> bytes, int width, int height, bool alpha);

}  // namespace platform
