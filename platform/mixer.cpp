/*
 * Sums the clips' voices into float stereo, applies the pause fade and runs the result through the
 * limiter, one pull at a time. Calls such as PlayClip only change voice state under the one lock;
 * positions move on only inside MixFrames, which takes the same lock. A voice that is cut hands
 * its position to a tail, which later pulls fade out while the voice may already play anew. A
 * handle is an index into the clip list, so it holds until ReleaseClips empties that list.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "platform/limiter.h"
#include "platform/platform.h"
#include "platform/sound_file.h"

namespace platform {
namespace {

constexpr float SampleScale = 1.0F / 32768.0F;
constexpr float RampStep = 1.0F / RampFrames;
constexpr std::size_t PullChunkFrames = 1024;

// One instance of a clip: where it plays, and the instance it last cut,
// fading out over RampFrames.
struct Voice {
  std::size_t frame = 0;
  bool playing = false;
  bool loop = false;
  std::size_t tailFrame = 0;
  int tailLeft = 0;  // frames of fade left; 0 when there is no tail
  bool tailLoop = false;
};

// Only the first voiceCount entries of voices are ever started; nextVoice walks round them.
struct Clip {
  std::vector<std::int16_t> samples;
  int voiceCount = 1;
  int nextVoice = 0;
  std::array<Voice, MaxVoices> voices{};

  std::size_t frames() const { return samples.size() / MixChannels; }
};

struct MixerState {
  std::mutex lock;
  std::vector<Clip> clips;
  Limiter limiter;
  bool pausedByWindow = false;
  bool pausedByGame = false;
  float pauseGain = 1.0F;

  bool paused() const { return pausedByWindow || pausedByGame; }
};

MixerState& State() {
  static MixerState state;
  return state;
}

// The caller must hold the lock and drop the pointer with it: AddClip can move every clip when the
// list grows.
Clip* FindClip(MixerState& state, int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= state.clips.size()) return nullptr;
  return &state.clips[static_cast<std::size_t>(handle)];
}

// Turns what the voice plays now into its fading tail.
void FadeOut(Voice& voice) {
  if (!voice.playing) return;
  voice.tailFrame = voice.frame;
  voice.tailLoop = voice.loop;
  voice.tailLeft = RampFrames;
  voice.playing = false;
}

// Adds frames of the clip from `frame` on into `out`, each scaled by `gain`,
// then `gain` stepped by `step`; false once a clip that does not loop ends.
bool AddFrames(const Clip& clip, std::size_t& frame, bool loop, std::span<float> out, float gain, float step) {
  const std::size_t total = clip.frames();
  for (std::size_t i = 0; i < out.size(); i += 2) {
    // Checked before each read, so a loop wraps in mid-pull. A 100-frame clip that exactly fills a
    // pull still returns true, and the next pull adds nothing and returns false.
    if (frame >= total) {
      if (!loop) return false;
      frame = 0;
    }
    out[i] += gain * SampleScale * clip.samples[2 * frame];
    out[i + 1] += gain * SampleScale * clip.samples[2 * frame + 1];
    ++frame;
    gain += step;
  }
  return true;
}

void MixVoice(const Clip& clip, Voice& voice, std::span<float> out) {
  // Without samples a loop would wrap to frame 0 and read past the end. The voice stays playing at
  // its start, so a clip played early sounds once SetClipSamples fills it.
  if (clip.samples.empty()) return;
  if (voice.playing) voice.playing = AddFrames(clip, voice.frame, voice.loop, out, 1.0F, 0.0F);
  if (voice.tailLeft > 0) {
    const auto frames = std::min<std::size_t>(static_cast<std::size_t>(voice.tailLeft), out.size() / 2);
    // The fade resumes where the last pull left it: after 100 of 220 frames tailLeft is 120, so
    // this pull starts at 120/220.
    const float gain = voice.tailLeft * RampStep;
    const bool sounding = AddFrames(clip, voice.tailFrame, voice.tailLoop, out.first(2 * frames), gain, -RampStep);
    voice.tailLeft = sounding ? voice.tailLeft - static_cast<int>(frames) : 0;
  }
}

// Frames still audible in this pull: all of them, or while paused those
// until the fade reaches silence.
std::size_t AudibleFrames(const MixerState& state, std::size_t frames) {
  if (!state.paused()) return frames;
  // With pauseGain at 0.5 this gives 110 frames; at 0 it gives none, so no voice advances while
  // the pause lasts.
  return std::min(frames, static_cast<std::size_t>(std::ceil(state.pauseGain * RampFrames)));
}

void ApplyPauseFade(MixerState& state, std::span<float> out) {
  if (!state.paused() && state.pauseGain == 1.0F) return;
  const float step = state.paused() ? -RampStep : RampStep;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    // The gain is kept between pulls, so a pause or resume that comes in mid-fade turns round from
    // the current level without a jump.
    state.pauseGain = std::clamp(state.pauseGain + step, 0.0F, 1.0F);
    out[i] *= state.pauseGain;
    out[i + 1] *= state.pauseGain;
  }
}

}  // namespace

int AddClip(int voices) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  Clip& clip = state.clips.emplace_back();
  clip.voiceCount = std::clamp(voices, 1, MaxVoices);
  return static_cast<int>(state.clips.size()) - 1;
}

void SetClipSamples(int handle, std::vector<std::int16_t> samples) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  if (Clip* clip = FindClip(state, handle)) clip->samples = std::move(samples);
}

int PlayClip(int handle, bool loop) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  Clip* clip = FindClip(state, handle);
  if (clip == nullptr) return -1;
  // Voices are taken strictly in turn, even if another is idle: with three voices the calls take
  // 0, 1, 2, 0.
  const int taken = clip->nextVoice;
  Voice& voice = clip->voices[static_cast<std::size_t>(taken)];
  FadeOut(voice);
  voice.frame = 0;
  voice.playing = true;
  voice.loop = loop;
  clip->nextVoice = (taken + 1) % clip->voiceCount;
  return taken;
}

bool StopClip(int handle) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  Clip* clip = FindClip(state, handle);
  if (clip == nullptr) return false;
  for (Voice& voice : clip->voices) FadeOut(voice);
  return true;
}

int LiveVoices() {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  int live = 0;
  for (const Clip& clip : state.clips) {
    live += static_cast<int>(std::count_if(clip.voices.begin(), clip.voices.end(),
                                           [](const Voice& v) { return v.playing || v.tailLeft > 0; }));
  }
  return live;
}

void ReleaseClips() {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  state.clips = {};
  // Also drops the frames still in the limiter's delay, so nothing of the old clips sounds later.
  state.limiter.Reset();
  state.pausedByWindow = false;
  state.pausedByGame = false;
  state.pauseGain = 1.0F;
}

void PauseMix(bool paused) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  state.pausedByWindow = paused;
}

void PauseMixByGame(bool paused) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  state.pausedByGame = paused;
}

void MixFrames(std::span<float> stereo) {
  MixerState& state = State();
  const std::lock_guard guard(state.lock);
  std::fill(stereo.begin(), stereo.end(), 0.0F);
  const auto audible = stereo.first(2 * AudibleFrames(state, stereo.size() / 2));
  if (!audible.empty()) {
    for (Clip& clip : state.clips) {
      for (int v = 0; v < clip.voiceCount; ++v) MixVoice(clip, clip.voices[static_cast<std::size_t>(v)], audible);
    }
    ApplyPauseFade(state, audible);
  }
  // Runs over the whole pull, silent part included, because the limiter still holds delayed frames
  // that must come out after a pause.
  state.limiter.Process(stereo);
}

void MixFrames(std::span<std::int16_t> stereo) {
  std::array<float, PullChunkFrames * MixChannels> mixed;
  // The lock is taken by the float MixFrames for each chunk; holding it here as well would
  // deadlock, since std::mutex is not recursive.
  for (std::size_t at = 0; at < stereo.size(); at += mixed.size()) {
    const auto chunk = std::span(mixed).first(std::min(mixed.size(), stereo.size() - at));
    MixFrames(chunk);
    for (std::size_t i = 0; i < chunk.size(); ++i) {
      // The limiter's ceiling keeps this in range: 0.891 gives 29195 at most.
      stereo[at + i] = static_cast<std::int16_t>(std::lrint(chunk[i] * 32767.0F));
    }
  }
}

}  // namespace platform
