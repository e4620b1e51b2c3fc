// Sound files decoded into the mixer's format, once at load time: WAVE in its
// common forms (PCM, float, u-law, A-law, IMA and MS ADPCM), Ogg Vorbis,
// Ogg Opus and FLAC, read from memory and resampled to the mix rate.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

constexpr int MixRate = 44'100;
constexpr int MixChannels = 2;

// What a file may declare: enough for any real sound, small enough that a
// hostile file cannot exhaust memory or time.
constexpr int MaxChannels = 8;
constexpr int MinSampleRate = 1'000;
constexpr int MaxSampleRate = 384'000;
constexpr long MaxSoundSeconds = 600;

// The length of a stream cut short before its end, which the file cannot tell.
constexpr std::int64_t UnknownFrames = INT64_MAX;

struct SoundShape {
  int rate = 0;
  int channels = 0;
  std::int64_t frames = 0;  // as the file declares them; UnknownFrames when it cannot tell
};

struct SoundProbe {
  SoundShape shape;
  const char* refusal = nullptr;  // why the game refuses the file; null when it takes it
};

// The file's headers: a sound the game plays is one of the containers above,
// within the limits, with at least one frame.
SoundProbe ProbeSound(std::span<const std::uint8_t> bytes);

// The sound as interleaved signed 16-bit stereo at MixRate, exactly
// frames × MixRate / rate frames long (to within one); mono is heard on both
// sides and beyond two channels the first two are kept. Nothing when the
// file is refused or decodes to nothing.
std::optional<std::vector<std::int16_t>> DecodeForMixer(std::span<const std::uint8_t> bytes);

}  // namespace platform
