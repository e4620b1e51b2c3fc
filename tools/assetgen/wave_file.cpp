/*
 * Writes the samples as a 44-byte RIFF header followed by the 16-bit data. The sizes are worked
 * out from the sample count before the first byte goes out, so the stream runs front to back and
 * no field has to be patched later.
 */
#include "tools/assetgen/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

constexpr int BytesPerSample = 2;
constexpr std::uint32_t FormatChunkSize = 16;
constexpr std::uint16_t FormatPcm = 1;

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWave(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
  out.write("RIFF", 4);
  // Leaves out the 8 bytes of the RIFF header itself: 100 samples give 4 + 24 + 208 = 236.
  Put(out, 4 + (8 + FormatChunkSize) + (8 + dataSize), 4);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put(out, FormatChunkSize, 4);
  Put(out, FormatPcm, 2);
  Put(out, 1, 2);  // channels
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate * BytesPerSample), 4);  // bytes per second
  Put(out, BytesPerSample, 2);                                           // block align
  Put(out, 8 * BytesPerSample, 2);                                       // bits per sample
  out.write("data", 4);
  Put(out, dataSize, 4);
  for (float s : samples) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    // Put takes the low two bytes, lowest first: -1.0 becomes -32767, 0xFFFF8001, written as 01
    // 80.
    Put(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(v)), BytesPerSample);
  }
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
