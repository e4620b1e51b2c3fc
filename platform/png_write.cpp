#include "platform/png_write.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/path_text.h"
#include "platform/png_struct.h"

namespace platform {
namespace {

// libpng reports a failed write by jumping back to WriteRows.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }

using WriteStruct = PngStruct<PngDirection::Write>;

// Everything that can longjmp lives here, with nothing to destroy on the way out.
bool WriteRows(const WriteStruct& writer, std::FILE* file, std::span<const std::uint8_t> bytes, int width, int height,
               bool alpha) {
  png_structp png = writer.png();
  png_infop info = writer.info();
  if (setjmp(png_jmpbuf(png)) != 0) return false;

  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  // Rows go unfiltered: these flat pictures come out smaller that way than with
  // libpng's choice per row, and a decoder has nothing to undo (the page's
  // libpng undid the title's Paeth rows byte by byte before its first frame).
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  const std::size_t rowBytes = bytes.size() / static_cast<std::size_t>(height);
  for (int y = 0; y < height; ++y) png_write_row(png, bytes.data() + static_cast<std::size_t>(y) * rowBytes);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePngFile(const char* path, std::span<const std::uint8_t> bytes, int width, int height, bool alpha) {
  const std::size_t stride = alpha ? 4 : 3;
  if (path == nullptr || width <= 0 || height <= 0 ||
      bytes.size() != static_cast<std::size_t>(width) * height * stride) {
    return false;
  }
  const WriteStruct writer(nullptr, FailQuietly);
  if (!writer.valid()) return false;
  std::FILE* file = OpenFile(path, "wb");
  if (file == nullptr) return false;
  bool written = WriteRows(writer, file, bytes, width, height, alpha);
  written = std::fclose(file) == 0 && written;
  // No half-written picture stays behind.
  std::error_code error;
  if (!written) std::filesystem::remove(PathFromUtf8(path), error);
  return written;
}

}  // namespace platform
