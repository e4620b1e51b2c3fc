/*
 * Gives each platform test a freshly started headless library and a temporary directory, and
 * builds in memory the image and sound files the tests load. Pixels travel from EncodePng through
 * WriteFile to LoadImageFile, so tests exercise the real loading path. SetUp must run before a
 * file is written, because it chooses and creates the directory. An encoding that libpng refuses
 * comes back as empty bytes.
 */
#include "tests/platform/fixtures.h"

#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "shell/game_settings.h"
#include "tools/assetgen/sound_writer.h"

void HeadlessTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // Names of parameterised tests contain slashes, which would nest directories and leave the outer
  // ones behind after TearDown.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The process id keeps test programs running at the same time out of each other's directories.
  directory_ = std::filesystem::temp_directory_path() / ("murvello-platform-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::create_directories(directory_);
  ASSERT_EQ(StartHeadless(), 0);
}

int HeadlessTest::StartHeadless() {
  UseHeadless();
  SetGameSettings(MurvelloSettings);
  return StartLibrary();
}

void HeadlessTest::TearDown() {
  EndLibrary();
  std::filesystem::remove_all(directory_);
}

std::string HeadlessTest::PathFor(const std::string& name) const { return (directory_ / name).string(); }

std::string HeadlessTest::WriteFile(const std::string& name, const Bytes& bytes) const {
  std::string path = PathFor(name);
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

int HeadlessTest::LoadPixels(int width, int height, const std::vector<std::uint32_t>& pixels, PngKind kind) const {
  // Shared by all tests in the process, so no two images are written under the same name.
  static int serial = 0;
  return LoadImageFile(
      WriteFile("image" + std::to_string(++serial) + ".png", EncodePng(kind, width, height, pixels)).c_str(), 0);
}

Color HeadlessTest::PresentedPixel(int x, int y) {
  PresentFrame();
  return ReadPixel(x, y);
}

Bytes EncodePng(PngKind kind, int width, int height, const std::vector<std::uint32_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  std::vector<std::uint8_t> rgba;
  for (const std::uint32_t p : pixels) {
    // Reorders 0xAARRGGBB into the bytes R, G, B, A: 0x80FF0000 becomes FF 00 00 80.
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
  }
  std::vector<std::uint8_t> buffer = rgba;
  std::vector<std::uint16_t> wide;
  const void* source = buffer.data();
  std::vector<std::uint8_t> colormap;
  switch (kind) {
    case PngKind::Rgba: image.format = PNG_FORMAT_RGBA; break;
    case PngKind::Rgb:
      image.format = PNG_FORMAT_RGB;
      buffer.clear();
      for (std::size_t i = 0; i < rgba.size(); i += 4) buffer.insert(buffer.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
      source = buffer.data();
      break;
    case PngKind::Gray:
      image.format = PNG_FORMAT_GRAY;
      buffer.clear();
      for (std::size_t i = 0; i < rgba.size(); i += 4) buffer.push_back(rgba[i + 1]);
      source = buffer.data();
      break;
    case PngKind::Rgba16:
      image.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
      // Linear 16-bit input; only exact black, white and clear survive gamma unchanged.
      for (const std::uint8_t v : rgba) wide.push_back(static_cast<std::uint16_t>(v * 257));
      source = wide.data();
      break;
    case PngKind::Palette: {
      image.format = PNG_FORMAT_RGBA_COLORMAP;
      buffer.clear();
      for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Linear search for this colour. Reaching the end means it is new, and it is appended at
        // that very index: red, red, blue gives 0, 0, 1. Indices are one byte, so the pixels may
        // hold at most 256 different colours.
        std::size_t entry = 0;
        while (entry < colormap.size() / 4 && std::memcmp(&colormap[entry * 4], &rgba[i], 4) != 0) ++entry;
        if (entry == colormap.size() / 4)
          colormap.insert(colormap.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
                          rgba.begin() + static_cast<std::ptrdiff_t>(i) + 4);
        buffer.push_back(static_cast<std::uint8_t>(entry));
      }
      image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
      source = buffer.data();
      break;
    }
  }
  png_alloc_size_t size = 0;
  const void* map = colormap.empty() ? nullptr : colormap.data();
  // With no output buffer libpng only reports the size needed; the second call writes, and sets
  // size to the bytes used.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, source, 0, map) == 0) return {};
  Bytes out(size);
  if (png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, map) == 0) return {};
  out.resize(size);
  return out;
}

namespace {

void PutLittleEndian16(Bytes& out, unsigned value) {
  // The casts keep the low eight bits: 0x1234 is stored as 34 12.
  out.insert(out.end(), {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
}
void PutLittleEndian32(Bytes& out, std::uint32_t value) {
  PutLittleEndian16(out, value & 0xFFFFU);
  PutLittleEndian16(out, value >> 16);
}
void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

Bytes EncodeWave(const WaveShape& shape) {
  // Floating samples are written as four bytes whatever this says, so a floating shape needs bits
  // = 32 for the header to match the data.
  const int sampleBytes = shape.bits / 8;
  Bytes data;
  for (int f = 0; f < shape.frames; ++f) {
    // The sign flips every 50 frames, so a period is 100 frames: 220.5 Hz at the default rate.
    const double level = (f / 50) % 2 == 0 ? 0.25 : -0.25;
    for (int c = 0; c < shape.channels; ++c) {
      if (shape.floating) {
        const float value = static_cast<float>(level);
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        PutLittleEndian32(data, bits);
      } else if (shape.bits == 8) {
        // Eight-bit WAVE samples are unsigned around 128, so the two levels become 159 and 96.
        data.push_back(static_cast<std::uint8_t>(128 + level * 127));
      } else {
        // A quarter of full scale: 8192 for 16 bits, 2097152 for 24. The loop stores it low byte
        // first.
        const auto value = static_cast<std::int64_t>(level * std::ldexp(1.0, shape.bits - 1));
        for (int b = 0; b < sampleBytes; ++b) data.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
      }
    }
  }
  Bytes out;
  PutTag(out, "RIFF");
  // Counts all that follows this field: the WAVE tag, the fmt chunk's header and 16-byte body, the
  // data header and the samples. The default shape has 4410 sample bytes, giving 4446.
  PutLittleEndian32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian32(out, 16);
  // Format code 3 marks floating-point samples, 1 integer PCM.
  PutLittleEndian16(out, shape.floating ? 3 : 1);
  PutLittleEndian16(out, static_cast<unsigned>(shape.channels));
  PutLittleEndian32(out, static_cast<std::uint32_t>(shape.rate));
  // Bytes per second: 22050 × 1 × 2 = 44100 for the default shape.
  PutLittleEndian32(out, static_cast<std::uint32_t>(shape.rate * shape.channels * sampleBytes));
  PutLittleEndian16(out, static_cast<unsigned>(shape.channels * sampleBytes));
  PutLittleEndian16(out, static_cast<unsigned>(shape.bits));
  PutTag(out, "data");
  PutLittleEndian32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

Bytes EncodeTone(int format, int channels, int rate, int frames) {
  std::vector<float> samples;
  for (int f = 0; f < frames; ++f) {
    const float value = 0.3F * std::sin(2.0F * 3.14159265F * 440.0F * static_cast<float>(f) / static_cast<float>(rate));
    // Samples are interleaved by frame, and each channel gets the same value.
    samples.insert(samples.end(), static_cast<std::size_t>(channels), value);
  }
  return assetgen::EncodeSound(samples, {format, channels, rate});
}

Bytes EncodeVorbis(int channels, int rate, int frames) {
  return EncodeTone(assetgen::OggVorbis, channels, rate, frames);
}
