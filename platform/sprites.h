// Loaded images, ready to draw.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace platform {

struct Sprite {
  int width = 0;
  int height = 0;
  // Drawn with transparency: premultiplied 0xAARRGGBB, colour-keyed pixels
  // fully clear, so filtering blends towards nothing instead of the key colour.
  std::vector<std::uint32_t> keyed;
  // Drawn without transparency: the file's colours, fully opaque.
  std::vector<std::uint32_t> opaque;
};

// Whether a pixel (straight 0xAARRGGBB) is see-through under the colour key.
constexpr bool IsKeyed(std::uint32_t pixel, std::uint32_t key) { return (pixel & 0xFFFFFFU) == key; }

// Builds both forms of a decoded image under the colour key (0x00RRGGBB).
Sprite MakeSprite(Image image, std::uint32_t colorKey);

// The sprite behind a handle, or nullptr.
const Sprite* FindSprite(int handle);

void ReleaseSprites();

}  // namespace platform
