// The sound mixer: decoded clips and their voices, summed in float and held
// under full scale by a limiter. Nothing here depends on SDL: a sound device
// pulls mixed frames with MixFrames from its own thread (SDL's audio callback
// here, an audio worklet on the web); every call is safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Stops and restarts fade the sound they cut over 5 ms instead of jumping.
constexpr int RampFrames = 220;

// A clip with `voices` (1..MaxVoices) voices and no sound yet; its handle.
int AddClip(int voices);
// Gives the clip its sound: interleaved signed 16-bit stereo at MixRate.
void SetClipSamples(int handle, std::vector<std::int16_t> samples);
// Restarts the clip's next voice in turn from the start (the instance it
// cuts fades out): the voice taken, or -1 for an unknown handle.
int PlayClip(int handle, bool loop);
// Fades out every voice of the clip; false for an unknown handle.
bool StopClip(int handle);
void ReleaseClips();
// Voices sounding now, fading tails included: what a long run must not pile up.
int LiveVoices();

// Paused, the mix fades to silence and every voice holds its place; resumed,
// it fades back in from there. The window's pause (PauseMix) and the game's
// own (PauseMixByGame) stand apart: the mix is paused while either holds.
void PauseMix(bool paused);
void PauseMixByGame(bool paused);

// Mixes the next stereo.size() / 2 frames, interleaved left and right, in
// -1..1 and never beyond LimiterCeiling.
void MixFrames(std::span<float> stereo);
// The same as signed 16 bit, for devices that take it.
void MixFrames(std::span<std::int16_t> stereo);

}  // namespace platform
