// PNG encoding of a frame.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/image_png.h"

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

class WriteStruct {
 public:
  WriteStruct()
      : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~WriteStruct() { png_destroy_write_struct(&png_, &info_); }
  WriteStruct(const WriteStruct&) = delete;
  WriteStruct& operator=(const WriteStruct&) = delete;

  bool valid() const { return png_ != nullptr && info_ != nullptr; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

// Everything that can longjmp lives here; the row buffer belongs to the caller.
bool WriteRows(const WriteStruct& writer, std::FILE* file, std::span<const Color> pixels, int width,
               int height, std::vector<png_byte>& row) {
  png_structp png = writer.png();
  png_infop info = writer.info();
  if (setjmp(png_jmpbuf(png)) != 0) return false;

  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color c = pixels[static_cast<std::size_t>(y) * width + x];
      row[x * 3] = static_cast<png_byte>(Channel(c, 16));
      row[x * 3 + 1] = static_cast<png_byte>(Channel(c, 8));
      row[x * 3 + 2] = static_cast<png_byte>(Channel(c, 0));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool SavePng(const char* path, std::span<const Color> pixels, int width, int height) {
  if (path == nullptr || width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * height) {
    return false;
  }
  File file(std::fopen(path, "wb"), &std::fclose);
  if (!file) return false;
  WriteStruct writer;
  if (!writer.valid()) return false;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  if (!WriteRows(writer, file.get(), pixels, width, height, row)) return false;
  return std::fclose(file.release()) == 0;
}

}  // namespace platform
