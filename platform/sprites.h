// Loaded images, ready to draw.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/image.h"

namespace platform {

struct Sprite {
  int width = 0;
  int height = 0;
  // The colour key (0x00RRGGBB) when the image was loaded.
  std::uint32_t colorKey = 0;
  // Drawn with transparency: premultiplied 0xAARRGGBB, colour-keyed pixels
  // fully clear, so filtering blends towards nothing instead of the key colour.
  // Empty until KeyedPixels makes it, for an image without alpha.
  std::vector<std::uint32_t> keyed;
  // Drawn without transparency: the file's colours, fully opaque.
  std::vector<std::uint32_t> opaque;
};

// Whether a pixel (straight 0xAARRGGBB) is see-through under the colour key.
constexpr bool IsKeyed(std::uint32_t pixel, std::uint32_t key) { return (pixel & 0xFFFFFFU) == key; }

// Builds the forms of a decoded image under the colour key (0x00RRGGBB): both
// for an image with alpha, the opaque one alone for an image without.
Sprite MakeSprite(Image image, std::uint32_t colorKey);

// The keyed form, made on the first call for an image without alpha: the
// title is never drawn keyed, and making its keyed form cost the page's first
// frame about a millisecond.
std::span<const std::uint32_t> KeyedPixels(Sprite& sprite);

// The sprite behind a handle, or nullptr.
Sprite* FindSprite(int handle);

void ReleaseSprites();

}  // namespace platform
