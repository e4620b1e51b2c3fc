// Sound files for the mixer in the page: WAVE and Ogg Vorbis through the
// page's own decoders, then a linear-interpolation converter to the mix
// rate and stereo. The game's own sounds are all at the mix rate already, so
// the converter only guards against a user's file at another rate.
#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/web/sound_decoders.h"

namespace platform {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

std::optional<std::vector<std::int16_t>> ConvertForMixer(const Pcm& pcm) {
  const std::size_t sourceFrames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
  if (sourceFrames == 0) return std::nullopt;
  if (pcm.rate == MixRate && pcm.channels == MixChannels) return pcm.samples;
  const auto frames = static_cast<std::size_t>(static_cast<double>(sourceFrames) * MixRate / pcm.rate);
  if (frames == 0) return std::nullopt;
  std::vector<std::int16_t> mixed(frames * MixChannels);
  const double step = static_cast<double>(pcm.rate) / MixRate;
  const auto gains = DownmixGains(DefaultSpeakers(pcm.channels));
  const auto channels = static_cast<std::size_t>(pcm.channels);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double at = static_cast<double>(frame) * step;
    const auto first = std::min(static_cast<std::size_t>(at), sourceFrames - 1);
    const std::size_t second = std::min(first + 1, sourceFrames - 1);
    const double weight = at - static_cast<double>(first);
    double left = 0.0;
    double right = 0.0;
    for (std::size_t channel = 0; channel < channels; ++channel) {
      const double a = pcm.samples[first * channels + channel];
      const double b = pcm.samples[second * channels + channel];
      const double sample = a + (b - a) * weight;
      left += sample * gains[channel].left;
      right += sample * gains[channel].right;
    }
    mixed[frame * MixChannels] = static_cast<std::int16_t>(std::clamp(left, -32768.0, 32767.0));
    mixed[frame * MixChannels + 1] = static_cast<std::int16_t>(std::clamp(right, -32768.0, 32767.0));
  }
  return mixed;
}

}  // namespace

SoundProbe ProbeSound(std::span<const std::uint8_t> bytes) {
  std::optional<SoundShape> shape;
  if (StartsWith(bytes, "RIFF")) shape = ProbeWave(bytes);
  if (StartsWith(bytes, "OggS")) shape = ProbeVorbis(bytes);
  if (!shape) return {{}, "not a WAVE or Ogg Vorbis sound the page plays"};
  return {*shape, {}};
}

std::optional<std::vector<std::int16_t>> DecodeForMixer(std::span<const std::uint8_t> bytes) {
  std::optional<Pcm> pcm;
  if (StartsWith(bytes, "RIFF")) pcm = DecodeWave(bytes);
  if (StartsWith(bytes, "OggS")) pcm = DecodeVorbis(bytes);
  if (!pcm) return std::nullopt;
  return ConvertForMixer(*pcm);
}

}  // namespace platform
