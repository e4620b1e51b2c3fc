// PNG in and out through libpng.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/image.h"
#include "platform/platform.h"

namespace platform {

// Any PNG (palette, grey, 16 bit, interlaced, with or without alpha) as RGBA;
// nothing for a damaged file or one wider or taller than MaxImageSide.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);

// Writes 0x00RRGGBB pixels as an 8-bit RGB PNG; false on failure.
bool SavePng(const char* path, std::span<const Color> pixels, int width, int height);

}  // namespace platform
