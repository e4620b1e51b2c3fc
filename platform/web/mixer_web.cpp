// The sound mixer in the browser: the same clips and voices as on the
// desktop; the page's Web Audio output pulls the mixed samples.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/web/page.h"

namespace platform {
namespace {

constexpr float FullScale = 32768.0F;

struct Voice {
  std::size_t position = 0;  // in samples
  bool playing = false;
  bool loop = false;
};

struct Clip {
  std::vector<std::int16_t> samples;
  int voiceCount = 1;
  int nextVoice = 0;
  std::array<Voice, MaxVoices> voices{};
};

std::vector<Clip> clips;

Clip* FindClip(int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= clips.size()) return nullptr;
  return &clips[static_cast<std::size_t>(handle)];
}

// Source channel for an output channel: mono goes to both sides, wider
// sounds give their first two.
int SourceChannel(int channels, int output) { return std::min(output, channels - 1); }

void MixVoice(const Clip& clip, Voice& voice, std::span<std::int32_t> sum) {
  std::size_t written = 0;
  while (voice.playing && written < sum.size()) {
    const std::size_t chunk = std::min(sum.size() - written, clip.samples.size() - voice.position);
    for (std::size_t i = 0; i < chunk; ++i) sum[written + i] += clip.samples[voice.position + i];
    written += chunk;
    voice.position += chunk;
    if (voice.position >= clip.samples.size()) {
      voice.position = 0;
      voice.playing = voice.loop;
    }
  }
}

}  // namespace

// The game's sounds come at MixRate, mono or stereo; other rates are
// resampled by linear interpolation, which is enough for a guard.
std::optional<std::vector<std::int16_t>> ConvertForMixer(const Pcm& pcm) {
  if (pcm.channels <= 0 || pcm.rate <= 0 || pcm.samples.empty()) return std::nullopt;
  if (pcm.rate == MixRate && pcm.channels == MixChannels) return pcm.samples;
  const std::size_t sourceFrames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
  const auto frames = static_cast<std::size_t>(static_cast<double>(sourceFrames) * MixRate / pcm.rate);
  if (frames == 0) return std::nullopt;
  std::vector<std::int16_t> mixed(frames * MixChannels);
  const double step = static_cast<double>(pcm.rate) / MixRate;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double at = static_cast<double>(frame) * step;
    const auto first = std::min(static_cast<std::size_t>(at), sourceFrames - 1);
    const std::size_t second = std::min(first + 1, sourceFrames - 1);
    const double weight = at - static_cast<double>(first);
    for (int out = 0; out < MixChannels; ++out) {
      const int channel = SourceChannel(pcm.channels, out);
      const double a = pcm.samples[first * pcm.channels + channel];
      const double b = pcm.samples[second * pcm.channels + channel];
      mixed[frame * MixChannels + out] = static_cast<std::int16_t>(a + (b - a) * weight);
    }
  }
  return mixed;
}

void OpenAudioOutput() { StartPageAudio(); }

void CloseAudioOutput() { StopPageAudio(); }

int AddClip(std::vector<std::int16_t> samples, int voices) {
  Clip& clip = clips.emplace_back();
  clip.samples = std::move(samples);
  clip.voiceCount = std::clamp(voices, 1, MaxVoices);
  return static_cast<int>(clips.size()) - 1;
}

int PlayClip(int handle, bool loop) {
  Clip* clip = FindClip(handle);
  if (clip == nullptr) return -1;
  const int taken = clip->nextVoice;
  clip->voices[taken] = Voice{0, true, loop};
  clip->nextVoice = (taken + 1) % clip->voiceCount;
  return taken;
}

bool StopClip(int handle) {
  Clip* clip = FindClip(handle);
  if (clip == nullptr) return false;
  for (Voice& voice : clip->voices) voice = Voice{};
  return true;
}

void ReleaseClips() { clips = {}; }

}  // namespace platform

// Called by the page's audio output: `frames` stereo frames, left then right
// in two planes of floats.
extern "C" EMSCRIPTEN_KEEPALIVE void murvello_mix(float* left, float* right, int frames) {
  using namespace platform;
  static std::vector<std::int32_t> sum;
  sum.assign(static_cast<std::size_t>(std::max(frames, 0)) * MixChannels, 0);
  for (Clip& clip : clips) {
    for (int v = 0; v < clip.voiceCount; ++v) MixVoice(clip, clip.voices[v], sum);
  }
  for (int i = 0; i < frames; ++i) {
    const auto clamp = [](std::int32_t value) { return static_cast<float>(std::clamp(value, -32768, 32767)) / FullScale; };
    left[i] = clamp(sum[static_cast<std::size_t>(i) * MixChannels]);
    right[i] = clamp(sum[static_cast<std::size_t>(i) * MixChannels + 1]);
  }
}
