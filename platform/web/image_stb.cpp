// PNG in and out through the stb header-only codecs.
#include <cstring>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/canvas.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// stb reads this setting when its implementation is compiled, so it has to come before the
// include.
#define STBI_MAX_DIMENSIONS 4096
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace platform {
namespace {

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int Rgba = 4;
constexpr int RgbBytes = 3;

// Lets unique_ptr give the buffer back to stb's own release function on each way out of DecodePng.
struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

Loaded<Image> DecodePng(std::span<const std::uint8_t> bytes) {
  // The length is tested first so that memcmp never reads past a short input.
  if (bytes.size() < sizeof PngSignature || std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) != 0) {
    return LoadFailure{NotPng};
  }
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return LoadFailure{"larger than 256 MB"};
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // Only the header is read here, so an oversized picture gets its own message before any pixels
  // are decoded. If even the header cannot be read, the full decode below reports the failure.
  if (stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) != 0 &&
      (width > MaxImageSide || height > MaxImageSide)) {
    return LoadFailure{TooLargePicture};
  }
  // Asking for four channels makes stb expand grey, palette and RGB files alike, so the loop below
  // can count on four bytes a pixel.
  std::unique_ptr<stbi_uc, StbFree> rgba(stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, Rgba));
  if (!rgba || width <= 0 || height <= 0) {
    return LoadFailure{std::string(DamagedPng) + " (" + stbi_failure_reason() + ")"};
  }
  Image image{width, height, {}};
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const stbi_uc* p = rgba.get() + i * Rgba;
    // stb delivers bytes in the order R, G, B, A; 10 20 30 FF becomes 0xFF102030.
    image.pixels[i] =
        (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
  }
  return image;
}

bool SavePng(const char* path, std::span<const Color> pixels, int width, int height) {
  if (path == nullptr || width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
    return false;
  }
  // Alpha is left out, so the saved picture is opaque whatever the pixels' top byte holds.
  std::vector<std::uint8_t> rgb(pixels.size() * RgbBytes);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * RgbBytes] = static_cast<std::uint8_t>(Channel(pixels[i], 16));
    rgb[i * RgbBytes + 1] = static_cast<std::uint8_t>(Channel(pixels[i], 8));
    rgb[i * RgbBytes + 2] = static_cast<std::uint8_t>(Channel(pixels[i], 0));
  }
  // Rows are packed without padding, so the stride is 1920 bytes at width 640.
  return stbi_write_png(path, width, height, RgbBytes, rgb.data(), width * RgbBytes) != 0;
}

}  // namespace platform
