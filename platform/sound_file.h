// Sound files decoded into the mixer's format, once at load time, read from
// memory and resampled to the mix rate (ProbeSound and DecodeForMixer in
// backend.h). A sound the game plays is one of the containers the backend
// reads (the desktop's: WAVE in its common forms, Ogg Vorbis, Ogg Opus and
// FLAC), within the limits below, with at least one frame. It decodes to
// exactly frames × MixRate / rate frames (to within one); mono is heard on
// both sides and beyond two channels the first two are kept.
#pragma once

#include <cstdint>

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

}  // namespace platform
