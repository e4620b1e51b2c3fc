// Ogg Vorbis decoding through the stb header-only decoder.
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/web/sound_decoders.h"

#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace platform {
namespace {

// Reads Ogg Vorbis from memory in two ways under the same limits: ProbeVorbis opens the stream
// just to learn its shape and length, while DecodeVorbis decodes it whole and copies the samples
// out. Smart pointers release the open stream and the malloc'd samples on every return path.
struct StbFree {
  void operator()(short* samples) const { std::free(samples); }
};

struct VorbisClose {
  void operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }
};

bool FitsInt(std::span<const std::uint8_t> bytes) {
  return !bytes.empty() && bytes.size() <= static_cast<std::size_t>(INT_MAX);
}

bool WithinLimits(long rate, long channels, long frames) {
  // IsPlayableShape comes before the product, so the rate multiplied here is already bounded.
  return frames > 0 && IsPlayableShape(rate, channels) && frames <= rate * MaxSoundSeconds;
}

}  // namespace

std::optional<SoundShape> ProbeVorbis(std::span<const std::uint8_t> bytes) {
  if (!FitsInt(bytes)) return std::nullopt;
  int error = 0;
  const std::unique_ptr<stb_vorbis, VorbisClose> stream(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
  if (!stream) return std::nullopt;
  const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
  // stb reports 0 when it cannot find the length, and WithinLimits turns that away.
  const long frames = static_cast<long>(stb_vorbis_stream_length_in_samples(stream.get()));
  if (!WithinLimits(static_cast<long>(info.sample_rate), info.channels, frames)) return std::nullopt;
  return SoundShape{static_cast<int>(info.sample_rate), info.channels, frames};
}

std::optional<Pcm> DecodeVorbis(std::span<const std::uint8_t> bytes) {
  if (!FitsInt(bytes)) return std::nullopt;
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  // Takes the buffer before the checks, so a rejected sound is freed too.
  const std::unique_ptr<short, StbFree> owned(decoded);
  if (!owned || !WithinLimits(rate, channels, frames)) return std::nullopt;
  Pcm pcm{rate, channels, {}};
  // frames counts samples per channel: 1000 stereo frames copy 2000 values.
  pcm.samples.assign(owned.get(), owned.get() + static_cast<std::size_t>(frames) * channels);
  return pcm;
}

}  // namespace platform
