// murvello-icon-file OUT PNG...
//
// Packs the desktop icons (square PNG files, 256 pixels at most) into one
// Windows icon file, each size kept as its PNG, as Windows reads them.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_bytes.h"
#include "platform/path_text.h"

namespace {

constexpr std::size_t HeaderBytes = 6;
constexpr std::size_t EntryBytes = 16;
// The signature takes 8 bytes, the chunk's length and type 4 each: 8 + 4 + 4 = 16.
constexpr std::size_t PngWidthAt = 16;  // in the IHDR chunk, big-endian
constexpr std::uint32_t LargestSide = 256;
constexpr std::uint16_t IconType = 1;
constexpr std::uint16_t BitsPerPixel = 32;

// Icon files are little-endian: 0x1234 is written as 34 12, and bits above the low 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Returns the width alone, which the caller writes for the height too, so the pictures must be
// square. The size check covers both fields, 4 bytes each.
std::uint32_t PngSide(const std::vector<std::uint8_t>& png, const char* path) {
  if (png.size() < PngWidthAt + 8) throw std::runtime_error(std::string(path) + " is no PNG file");
  std::uint32_t width = 0;
  // The bytes 00 00 01 00 give 256.
  for (std::size_t i = 0; i < 4; ++i) width = (width << 8) | png[PngWidthAt + i];
  if (width == 0 || width > LargestSide) throw std::runtime_error(std::string(path) + " is larger than 256 pixels");
  return width;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT PNG...\n", argv[0]);
    return 2;
  }
  try {
    std::vector<std::vector<std::uint8_t>> images;
    for (int i = 2; i < argc; ++i) {
      auto bytes = platform::ReadFileBytes(argv[i]);
      if (!bytes) throw std::runtime_error(std::string("cannot read ") + argv[i]);
      images.push_back(std::move(*bytes));
    }
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, IconType);
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // Picture data starts after the header and all the entries: with three pictures the first lies
    // at 6 + 3 * 16 = 54.
    auto offset = static_cast<std::uint32_t>(HeaderBytes + EntryBytes * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
      // The pictures were read from argv[2] on, so picture i has its path at i + 2.
      const std::uint32_t side = PngSide(images[i], argv[i + 2]);
      out.push_back(static_cast<std::uint8_t>(side % LargestSide));  // 256 is written 0
      out.push_back(static_cast<std::uint8_t>(side % LargestSide));
      Put16(out, 0);  // no palette, reserved
      Put16(out, 1);  // planes
      Put16(out, BitsPerPixel);
      Put32(out, static_cast<std::uint32_t>(images[i].size()));
      Put32(out, offset);
      offset += static_cast<std::uint32_t>(images[i].size());
    }
    // Must follow the order of the entries, whose offsets were summed up in that order.
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    // Opened only once all pictures are read and checked, so a bad one leaves an existing output
    // file untouched.
    std::ofstream file(platform::PathFromUtf8(argv[1]), std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "murvello-icon-file: %s\n", e.what());
    return 1;
  }
  return 0;
}
