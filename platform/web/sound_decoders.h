// The page's own sound decoders (the browser build has neither libsndfile
// nor libsoxr): RIFF WAVE and Ogg Vorbis, fed from memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound_file.h"

namespace platform {

// A decoded sound at its own rate and channel count.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, signed 16 bit
};

constexpr bool IsPlayableShape(long rate, long channels) {
  return rate >= MinSampleRate && rate <= MaxSampleRate && channels > 0 && channels <= MaxChannels;
}

// WAVE: PCM of 8, 16, 24 or 32 bits and 32-bit float. Nothing for a damaged,
// empty or oversized file.
std::optional<SoundShape> ProbeWave(std::span<const std::uint8_t> bytes);
std::optional<Pcm> DecodeWave(std::span<const std::uint8_t> bytes);

// Ogg Vorbis, decoded whole. Nothing for a damaged, empty or oversized stream.
std::optional<SoundShape> ProbeVorbis(std::span<const std::uint8_t> bytes);
std::optional<Pcm> DecodeVorbis(std::span<const std::uint8_t> bytes);

}  // namespace platform
