// RIFF WAVE decoding in the page. Chunk sizes are trusted only as far as the file goes:
// streaming writers leave them at 0 or 0xFFFFFFFF.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/web/sound_decoders.h"

namespace platform {
namespace {

// Turns a RIFF WAVE file in memory into interleaved 16-bit samples, or just its shape. ParseWave
// checks the file header, lets FindChunks locate the format and data chunks, has ParseFormat
// accept or refuse the format, and counts whole frames. ProbeWave and DecodeWave both start from
// it, so they accept the same files; DecodeWave then converts sample by sample. The spans passed
// between these steps are views into the caller's bytes, which must outlive them.
constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t FmtSize = 16;
// The extensible format's subformat GUID starts here, and its first two bytes hold the actual
// encoding.
constexpr std::size_t ExtensibleSubformatOffset = 24;

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t Read32(const std::uint8_t* p) {
  // Widened before shifting: a byte of 0x80 or more shifted by 24 would not fit a signed int.
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

struct WaveFormat {
  std::uint16_t encoding = 0;
  int channels = 0;
  long rate = 0;
  int bits = 0;
};

struct Chunks {
  std::span<const std::uint8_t> fmt;
  std::span<const std::uint8_t> data;
};

// The first "fmt " and "data" chunks, each cut to what the file holds.
Chunks FindChunks(std::span<const std::uint8_t> bytes) {
  Chunks chunks;
  std::size_t offset = RiffHeaderSize;
  // Needs offset <= bytes.size(), since the subtraction is unsigned; ParseWave's size check
  // ensures it on entry.
  while (bytes.size() - offset >= ChunkHeaderSize) {
    const std::uint8_t* header = bytes.data() + offset;
    const std::size_t available = bytes.size() - offset - ChunkHeaderSize;
    const std::size_t size = std::min<std::size_t>(Read32(header + 4), available);
    const auto body = bytes.subspan(offset + ChunkHeaderSize, size);
    // An empty chunk does not count as found, so a later one with the same name can still fill it.
    if (std::memcmp(header, "fmt ", 4) == 0 && chunks.fmt.empty()) chunks.fmt = body;
    if (std::memcmp(header, "data", 4) == 0 && chunks.data.empty()) chunks.data = body;
    // Chunks are padded to an even length.
    offset += ChunkHeaderSize + size + (size & 1U);
    // The pad byte may be missing at the end of the file: a last body of 5 bytes, with 13 left,
    // moves offset by 14, and the subtraction above would wrap.
    if (offset > bytes.size()) break;
  }
  return chunks;
}

std::optional<WaveFormat> ParseFormat(std::span<const std::uint8_t> fmt) {
  if (fmt.size() < FmtSize) return std::nullopt;
  WaveFormat format;
  format.encoding = Read16(fmt.data());
  format.channels = Read16(fmt.data() + 2);
  format.rate = static_cast<long>(Read32(fmt.data() + 4));
  format.bits = Read16(fmt.data() + 14);
  if (format.encoding == FormatExtensible) {
    if (fmt.size() < ExtensibleSubformatOffset + 2) return std::nullopt;
    format.encoding = Read16(fmt.data() + ExtensibleSubformatOffset);
  }
  const bool pcm =
      format.encoding == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  const bool floating = format.encoding == FormatFloat && format.bits == 32;
  // Channels above zero and at least 8 bits keep ParseWave's frame size from being zero when it
  // divides.
  if (!(pcm || floating) || !IsPlayableShape(format.rate, format.channels)) return std::nullopt;
  return format;
}

std::int16_t FloatSample(const std::uint8_t* p) {
  const std::uint32_t bits = Read32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  // clamp lets NaN through, and lround has no defined result for it.
  if (std::isnan(value)) return 0;
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
}

// One sample as signed 16 bit: 8-bit WAVE is unsigned, wider PCM keeps its top bits.
std::int16_t Sample(const WaveFormat& format, const std::uint8_t* p) {
  if (format.encoding == FormatFloat) return FloatSample(p);
  switch (format.bits) {
    // 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);
    case 16: return static_cast<std::int16_t>(Read16(p));
    default:  // 24 and 32 bit: the two most significant bytes
      // 24 bits skip one low byte, 32 bits skip two.
      return static_cast<std::int16_t>(Read16(p + format.bits / 8 - 2));
  }
}

struct Wave {
  WaveFormat format;
  std::span<const std::uint8_t> data;
  std::size_t frames = 0;
};

// The file's format and its sample data, within the game's limits.
std::optional<Wave> ParseWave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < RiffHeaderSize || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  const Chunks chunks = FindChunks(bytes);
  const auto format = ParseFormat(chunks.fmt);
  if (!format) return std::nullopt;
  const std::size_t frameBytes =
      static_cast<std::size_t>(format->bits) / 8 * static_cast<std::size_t>(format->channels);
  // The division drops a partial last frame: 1003 bytes of 16-bit stereo give 250 frames of 4
  // bytes.
  const std::size_t frames = chunks.data.size() / frameBytes;
  if (frames == 0 || frames > static_cast<std::size_t>(format->rate * MaxSoundSeconds)) return std::nullopt;
  return Wave{*format, chunks.data, frames};
}

}  // namespace

std::optional<SoundShape> ProbeWave(std::span<const std::uint8_t> bytes) {
  const auto wave = ParseWave(bytes);
  if (!wave) return std::nullopt;
  return SoundShape{static_cast<int>(wave->format.rate), wave->format.channels,
                    static_cast<std::int64_t>(wave->frames)};
}

std::optional<Pcm> DecodeWave(std::span<const std::uint8_t> bytes) {
  const auto wave = ParseWave(bytes);
  if (!wave) return std::nullopt;
  const std::size_t sampleBytes = static_cast<std::size_t>(wave->format.bits) / 8;
  Pcm pcm{static_cast<int>(wave->format.rate), wave->format.channels, {}};
  pcm.samples.resize(wave->frames * static_cast<std::size_t>(wave->format.channels));
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
    // Stays inside data: frames was rounded down, so frames times the frame size never exceeds its
    // length.
    pcm.samples[i] = Sample(wave->format, wave->data.data() + i * sampleBytes);
  }
  return pcm;
}

}  // namespace platform
