// Decoded sound, before conversion to the mixer's format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// What the decoders accept: enough for any real asset, small enough that a
// hostile file cannot exhaust memory.
constexpr int MaxChannels = 8;
constexpr int MaxSampleRate = 384'000;
constexpr long MaxSoundSeconds = 600;
constexpr std::size_t MaxPcmBytes = 256U << 20;

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, signed 16 bit
};

constexpr bool IsPlayableFormat(long rate, long channels) {
  return rate > 0 && rate <= MaxSampleRate && channels > 0 && channels <= MaxChannels;
}

// Sample frames a sound of this format may hold at most.
constexpr std::size_t MaxFrames(long rate, long channels) {
  const auto bySeconds = static_cast<std::size_t>(rate) * MaxSoundSeconds;
  const auto byBytes = MaxPcmBytes / (static_cast<std::size_t>(channels) * sizeof(std::int16_t));
  return bySeconds < byBytes ? bySeconds : byBytes;
}

}  // namespace platform
