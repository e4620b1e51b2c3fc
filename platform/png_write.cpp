/*
 * Checks that a pixel buffer matches its stated size, writes it through libpng's simplified API
 * and reports success once the file has closed too.
 */
#include "platform/png_write.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/path_text.h"

namespace platform {

bool WritePngFile(const char* path, std::span<const std::uint8_t> bytes, int width, int height, bool alpha) {
  const std::size_t stride = alpha ? 4 : 3;
  // libpng gets a bare pointer without a length, so the size must match exactly: 2 by 2 RGB takes
  // 12 bytes.
  if (path == nullptr || width <= 0 || height <= 0 ||
      bytes.size() != static_cast<std::size_t>(width) * height * stride) {
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::FILE* file = OpenFile(path, "wb");
  if (file == nullptr) return false;
  bool written = png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  // fclose stands first so that it runs even after a failed write; a failed last flush counts as
  // failure.
  written = std::fclose(file) == 0 && written;
  // No half-written picture stays behind.
  std::error_code error;
  if (!written) std::filesystem::remove(PathFromUtf8(path), error);
  return written;
}

}  // namespace platform
