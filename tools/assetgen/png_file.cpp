#include "tools/assetgen/png_file.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace assetgen {

void WritePng(const std::filesystem::path& path, const Raster& picture, PngChannels channels) {
  const bool alpha = channels == PngChannels::Rgba;
  const int stride = alpha ? 4 : 3;
  std::vector<png_byte> bytes;
  bytes.reserve(picture.pixels.size() * stride);
  for (const Rgba& p : picture.pixels) {
    bytes.insert(bytes.end(), {p.r, p.g, p.b});
    if (alpha) bytes.push_back(p.a);
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(picture.width);
  image.height = png_uint_32(picture.height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    const std::string why = image.message;
    png_image_free(&image);
    throw std::runtime_error(path.string() + ": " + why);
  }
}

}  // namespace assetgen
