// PNG encoding of a frame.
#include <vector>

#include "platform/canvas.h"
#include "platform/png.h"
#include "platform/png_write.h"

namespace platform {

// Returns false before writing anything if a side is not positive or the pixel count differs from
// width × height. Each pixel becomes three bytes, red first, so a 640 × 480 frame takes 921,600.
bool SavePng(const char* path, std::span<const Color> pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels.size() * 3);
  for (const Color c : pixels) {
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(Channel(c, 16)), static_cast<std::uint8_t>(Channel(c, 8)),
                               static_cast<std::uint8_t>(Channel(c, 0))});
  }
  return WritePngFile(path, bytes, width, height, false);
}

}  // namespace platform
