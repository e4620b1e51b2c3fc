// PNG decoding from memory.
#include <png.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/png.h"
#include "platform/png_struct.h"

namespace platform {
namespace {

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->bytes.size() - reader->offset) png_error(png, "cut short");
  std::memcpy(out, reader->bytes.data() + reader->offset, length);
  reader->offset += length;
}

// libpng's own words for what it found wrong.
using ErrorText = std::array<char, 128>;

// libpng prints to stderr by default; a bad asset only fails its load, and
// keeps libpng's reason for it.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp message) {
  auto* text = static_cast<ErrorText*>(png_get_error_ptr(png));
  std::snprintf(text->data(), text->size(), "%s", message);
  png_longjmp(png, 1);
}

using ReadStruct = PngStruct<PngDirection::Read>;

// Asks libpng for 8-bit pixels laid out as 0xAARRGGBB words whatever the
// file holds, so rows land straight in the image: every extra megabyte
// touched at start-up costs a few milliseconds in page faults.
void RequestArgbWords(png_structp png, png_infop info) {
  constexpr bool littleEndian = std::endian::native == std::endian::little;
  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0) {
    png_set_add_alpha(png, 0xFF, littleEndian ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  } else if (!littleEndian) {
    png_set_swap_alpha(png);
  }
  if (littleEndian) png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

enum class Outcome { Read, Damaged, TooLarge };

// Everything that can longjmp lives here; the buffers belong to the caller so
// that no destructor is skipped when libpng bails out.
Outcome ReadRows(const ReadStruct& reader, MemoryReader& source, std::vector<png_bytep>& rows, Image& image) {
  png_structp png = reader.png();
  png_infop info = reader.info();
  if (setjmp(png_jmpbuf(png)) != 0) return Outcome::Damaged;

  png_set_read_fn(png, &source, ReadFromMemory);
  png_read_info(png, info);
  const auto width = png_get_image_width(png, info);
  const auto height = png_get_image_height(png, info);
  // Told apart from damage: the header is sound, the picture too large.
  if (width > MaxImageSide || height > MaxImageSide) return Outcome::TooLarge;
  RequestArgbWords(png, info);

  const std::size_t rowBytes = png_get_rowbytes(png, info);
  if (width == 0 || height == 0 || rowBytes != static_cast<std::size_t>(width) * 4) return Outcome::Damaged;

  image.pixels.resize(static_cast<std::size_t>(width) * height);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * width);
  }
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);

  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  return Outcome::Read;
}

}  // namespace

Loaded<Image> DecodePng(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return LoadFailure{NotPng};
  ErrorText error{};
  ReadStruct reader(&error, FailQuietly);
  if (!reader.valid()) return LoadFailure{"cannot be decoded: out of memory"};

  MemoryReader source{bytes};
  std::vector<png_bytep> rows;
  Image image;
  switch (ReadRows(reader, source, rows, image)) {
    case Outcome::Read: return image;
    case Outcome::TooLarge: return LoadFailure{TooLargePicture};
    case Outcome::Damaged: break;
  }
  return LoadFailure{std::string(DamagedPng) + " (" + error.data() + ")"};
}

}  // namespace platform
