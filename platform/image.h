// A decoded picture, before it becomes a drawable sprite.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Largest width or height accepted from a file.
constexpr int MaxImageSide = 4096;

// Why a picture is refused, the same words on every backend.
constexpr const char* NotPng = "not a PNG picture";
constexpr const char* TooLargePicture = "wider or taller than 4,096 pixels";
constexpr const char* DamagedPng = "a damaged PNG";

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // straight 0xAARRGGBB, row by row
};

}  // namespace platform
