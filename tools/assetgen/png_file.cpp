/*
 * Flattens a Raster into packed bytes, three or four a pixel, for the platform's PNG writer.
 */
#include "tools/assetgen/png_file.h"

#include <stdexcept>
#include <vector>

#include "platform/path_text.h"
#include "platform/png_write.h"

namespace assetgen {

void WritePng(const std::filesystem::path& path, const Raster& picture, PngChannels channels) {
  const bool alpha = channels == PngChannels::Rgba;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(picture.pixels.size() * (alpha ? 4 : 3));
  for (const Rgba& p : picture.pixels) {
    bytes.insert(bytes.end(), {p.r, p.g, p.b});
    if (alpha) bytes.push_back(p.a);
  }
  // The flag must be the one that shaped the bytes above, or their count would not match the
  // picture's size.
  if (!platform::WritePngFile(platform::Utf8FromPath(path).c_str(), bytes, picture.width, picture.height, alpha)) {
    throw std::runtime_error(platform::Utf8FromPath(path) + ": cannot write the PNG file");
  }
}

}  // namespace assetgen
