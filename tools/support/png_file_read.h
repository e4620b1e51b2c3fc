// A PNG file's pixels through libpng's simplified API, for the small programs
// beside the game (the game decodes its pictures through platform/png.h).
#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

struct PngPixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> bytes;  // row after row, in the format asked for
};

// The pixels in one of libpng's PNG_FORMAT_ layouts; nothing when libpng
// cannot read the file.
inline std::optional<PngPixels> ReadPngFile(const char* path, std::uint32_t format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return std::nullopt;
  image.format = format;
  PngPixels pixels{static_cast<int>(image.width), static_cast<int>(image.height),
                   std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr) == 0) return std::nullopt;
  return pixels;
}
