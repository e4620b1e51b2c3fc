// PNG in and out through libpng.
#pragma once

#include <cstdint>
#include <span>

#include "platform/image.h"
#include "platform/loaded.h"
#include "platform/platform.h"

namespace platform {

// Why a picture is refused, the same words on every backend.
constexpr const char* NotPng = "not a PNG picture";
constexpr const char* TooLargePicture = "wider or taller than 4,096 pixels";
constexpr const char* DamagedPng = "a damaged PNG";

// Any PNG (palette, grey, 16 bit, interlaced, with or without alpha) as RGBA;
// the reason when the file is no PNG, is damaged, or is wider or taller than
// MaxImageSide.
Loaded<Image> DecodePng(std::span<const std::uint8_t> bytes);

// Writes 0x00RRGGBB pixels as an 8-bit RGB PNG; false on failure.
bool SavePng(const char* path, std::span<const Color> pixels, int width, int height);

}  // namespace platform
