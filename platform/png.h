// PNG pictures in and out through libpng, the same on every backend.
#pragma once

#include <cstdint>
#include <span>

#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/loaded.h"

namespace platform {

// Any PNG as straight ARGB; the reason (platform/image.h) for a file that is no PNG, damaged, or too large.
Loaded<Image> DecodePng(std::span<const std::uint8_t> bytes);
// Writes 0x00RRGGBB pixels as an 8-bit RGB PNG file; false on failure.
bool SavePng(const char* path, std::span<const Color> pixels, int width, int height);

}  // namespace platform
