// The sound mixer: decoded clips, their voices, and the output device that
// mixes them on SDL's audio thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pcm.h"

namespace platform {

constexpr int MixRate = 44'100;
constexpr int MixChannels = 2;

// The sound resampled to MixRate, MixChannels, signed 16 bit; nothing when
// SDL cannot convert it or nothing is left.
std::optional<std::vector<std::int16_t>> ConvertForMixer(const Pcm& pcm);

// Opens the default sound device; with none the mixer keeps its books silently.
void OpenAudioOutput();
void CloseAudioOutput();

// A clip in the mixer's format with `voices` (1..MaxVoices) voices; its handle.
int AddClip(std::vector<std::int16_t> samples, int voices);
// Restarts the clip's next voice in turn from the start: the voice taken, or
// -1 for an unknown handle.
int PlayClip(int handle, bool loop);
// Silences every voice of the clip; false for an unknown handle.
bool StopClip(int handle);
void ReleaseClips();

}  // namespace platform
