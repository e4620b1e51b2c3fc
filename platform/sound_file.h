// Sound files decoded into the mixer's format, once at load time, read from
// memory, folded down to stereo and resampled to the mix rate
// (platform/sound_decode.h). A sound the game plays is one of the containers
// libsndfile reads (WAVE in its common forms, AIFF, AU, CAF, W64, RF64, FLAC,
// Ogg Vorbis and Opus, and rarer ones), within the limits below, with at
// least one frame. It decodes to exactly frames × MixRate / rate frames (to
// within one); mono is heard on both sides and wider sounds are folded down
// (DownmixGains).
#pragma once

#include <cstdint>
#include <string>

#include "platform/channel_mix.h"

namespace platform {

constexpr int MixRate = 44'100;
constexpr int MixChannels = 2;

// What a file may declare (and at most MaxChannels channels): enough for any
// real sound, small enough that a hostile file cannot exhaust memory or time.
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
  std::string refusal;  // why the game refuses the file; empty when it takes it
};

constexpr const char* NotASound =
    "not a sound file the game reads (WAVE, AIFF, AU, CAF, W64, RF64, FLAC, Ogg Vorbis or Opus)";
// Why a sound is refused that the file's headers cannot tell.
constexpr const char* UndecodableSound = "damaged: its sound does not decode";

}  // namespace platform
