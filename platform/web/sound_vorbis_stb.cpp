// Ogg Vorbis decoding through the stb header-only decoder.
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/sound_decode.h"

#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace platform {
namespace {

// Decodes a whole Ogg Vorbis stream from memory into interleaved 16-bit samples at its own rate.
// The decoder's malloc'd buffer goes into a unique_ptr that frees it, and the samples are copied
// into the Pcm once the checks pass.
struct StbFree {
  void operator()(short* samples) const { std::free(samples); }
};

}  // namespace

std::optional<Pcm> DecodeVorbis(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  std::unique_ptr<short, StbFree> owned(decoded);
  // A failed decode returns a negative count, which ends here too.
  if (frames <= 0 || !owned || !IsPlayableFormat(rate, channels) ||
      static_cast<std::size_t>(frames) > MaxFrames(rate, channels)) {
    return std::nullopt;
  }
  Pcm pcm{rate, channels, {}};
  pcm.samples.assign(owned.get(), owned.get() + static_cast<std::size_t>(frames) * channels);
  return pcm;
}

}  // namespace platform
