// Ogg Vorbis decoding from memory through vorbisfile.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/sound_decode.h"

namespace platform {
namespace {

constexpr int HostBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int SixteenBit = 2;
constexpr int Signed = 1;
constexpr std::size_t ReadChunkBytes = 16384;
constexpr std::size_t OggPageHeaderSize = 27;
constexpr std::size_t OggGranuleOffset = 6;
// Vorbis packs far fewer samples than this into a byte of sound; a silent
// stream may pack more, and then only grows its buffer as it goes.
constexpr std::size_t PlausibleSamplesPerByte = 32;

struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* stream = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const std::size_t items = std::min(count, (stream->bytes.size() - stream->offset) / size);
  if (items == 0) return 0;
  std::memcpy(out, stream->bytes.data() + stream->offset, items * size);
  stream->offset += items * size;
  return items;
}

class VorbisFile {
 public:
  explicit VorbisFile(MemoryStream& stream) {
    // Unseekable: the sound is decoded front to back anyway, and vorbisfile's
    // seekable open leaks when it bisects a damaged chain of streams.
    const ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
    open_ = ov_open_callbacks(&stream, &file_, nullptr, 0, callbacks) == 0;
  }
  ~VorbisFile() {
    if (open_) ov_clear(&file_);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  bool open() const { return open_; }
  OggVorbis_File* get() { return &file_; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

// The samples the stream decodes to, from the granule position (frames so far)
// on its last page: the size to reserve up front instead of growing, which
// would briefly need room for the music twice over. Held to what the file's
// size makes plausible, since a damaged stream may claim anything.
std::size_t ExpectedSamples(std::span<const std::uint8_t> bytes, int channels, std::size_t maxSamples) {
  for (std::size_t at = bytes.size() >= OggPageHeaderSize ? bytes.size() - OggPageHeaderSize + 1 : 0; at-- > 0;) {
    if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) continue;
    std::uint64_t frames = 0;
    for (int i = 7; i >= 0; --i) frames = (frames << 8) | bytes[at + OggGranuleOffset + static_cast<std::size_t>(i)];
    const std::size_t limit = std::min(maxSamples, bytes.size() * PlausibleSamplesPerByte);
    const std::uint64_t samples = frames * static_cast<std::uint64_t>(channels);
    return frames <= limit && samples <= limit ? static_cast<std::size_t>(samples) : 0;
  }
  return 0;
}

}  // namespace

std::optional<Pcm> DecodeVorbis(std::span<const std::uint8_t> bytes) {
  MemoryStream stream{bytes};
  VorbisFile file(stream);
  if (!file.open()) return std::nullopt;
  const vorbis_info* info = ov_info(file.get(), -1);
  if (info == nullptr || !IsPlayableFormat(info->rate, info->channels)) return std::nullopt;
  // A later link of a chain overwrites *info: keep the values.
  const long rate = info->rate;
  const int channels = info->channels;
  const std::size_t maxSamples = MaxFrames(rate, channels) * static_cast<std::size_t>(channels);

  Pcm pcm{static_cast<int>(rate), channels, {}};
  pcm.samples.reserve(ExpectedSamples(bytes, channels, maxSamples));
  std::array<char, ReadChunkBytes> chunk{};
  for (;;) {
    int section = 0;
    const long got = ov_read(file.get(), chunk.data(), static_cast<int>(chunk.size()), HostBigEndian,
                             SixteenBit, Signed, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;
    if (got < 0) return std::nullopt;
    // Chained streams that change format would interleave wrongly.
    const vorbis_info* now = ov_info(file.get(), section);
    if (now == nullptr || now->rate != rate || now->channels != channels) return std::nullopt;
    const std::size_t samples = static_cast<std::size_t>(got) / sizeof(std::int16_t);
    if (pcm.samples.size() + samples > maxSamples) return std::nullopt;
    const std::size_t start = pcm.samples.size();
    pcm.samples.resize(start + samples);
    std::memcpy(pcm.samples.data() + start, chunk.data(), samples * sizeof(std::int16_t));
  }
  if (pcm.samples.empty()) return std::nullopt;
  return pcm;
}

}  // namespace platform
