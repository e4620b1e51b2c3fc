#include "platform/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/alsa_quiet.h"
#include "platform/platform.h"
#include "platform/sdl_handles.h"

namespace platform {
namespace {

constexpr Uint16 DeviceBufferFrames = 1024;

struct Voice {
  std::size_t position = 0;  // in bytes
  bool playing = false;
  bool loop = false;
};

struct Clip {
  std::vector<std::int16_t> samples;
  int voiceCount = 1;
  int nextVoice = 0;
  std::array<Voice, MaxVoices> voices{};
};

// Touched by the audio thread: change only under MixLock.
std::vector<Clip> clips;

void MixVoice(const Clip& clip, Voice& voice, Uint8* stream, std::size_t length) {
  const auto* bytes = reinterpret_cast<const Uint8*>(clip.samples.data());
  const std::size_t total = clip.samples.size() * sizeof(std::int16_t);
  std::size_t written = 0;
  while (voice.playing && written < length) {
    const std::size_t chunk = std::min(length - written, total - voice.position);
    SDL_MixAudioFormat(stream + written, bytes + voice.position, AUDIO_S16SYS, static_cast<Uint32>(chunk),
                       SDL_MIX_MAXVOLUME);
    written += chunk;
    voice.position += chunk;
    if (voice.position >= total) {
      voice.position = 0;
      voice.playing = voice.loop;
    }
  }
}

void MixAll(void* /*unused*/, Uint8* stream, int length) {
  std::memset(stream, 0, static_cast<std::size_t>(length));
  for (Clip& clip : clips) {
    for (int v = 0; v < clip.voiceCount; ++v) MixVoice(clip, clip.voices[v], stream, static_cast<std::size_t>(length));
  }
}

class AudioOutput {
 public:
  AudioOutput() : audio_(SDL_INIT_AUDIO) {
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = MixAll;
    // No changes allowed: SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) throw std::runtime_error(SDL_GetError());
    SDL_PauseAudioDevice(device_, 0);
  }
  ~AudioOutput() { SDL_CloseAudioDevice(device_); }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  SDL_AudioDeviceID id() const { return device_; }

 private:
  SdlSubsystem audio_;
  SDL_AudioDeviceID device_ = 0;
};

std::optional<AudioOutput> output;

// Keeps the audio thread out while the clips change.
class MixLock {
 public:
  MixLock() {
    if (output) SDL_LockAudioDevice(output->id());
  }
  ~MixLock() {
    if (output) SDL_UnlockAudioDevice(output->id());
  }
  MixLock(const MixLock&) = delete;
  MixLock& operator=(const MixLock&) = delete;
};

Clip* FindClip(int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= clips.size()) return nullptr;
  return &clips[static_cast<std::size_t>(handle)];
}

}  // namespace

void OpenAudioOutput() {
  QuietAlsaErrors();
  try {
    output.emplace();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "murvello: no sound device (%s); the game runs silent\n", error.what());
  }
}

void CloseAudioOutput() { output.reset(); }

int AddClip(std::vector<std::int16_t> samples, int voices) {
  MixLock lock;
  Clip& clip = clips.emplace_back();
  clip.samples = std::move(samples);
  clip.voiceCount = std::clamp(voices, 1, MaxVoices);
  return static_cast<int>(clips.size()) - 1;
}

int PlayClip(int handle, bool loop) {
  MixLock lock;
  Clip* clip = FindClip(handle);
  if (clip == nullptr) return -1;
  const int taken = clip->nextVoice;
  clip->voices[taken] = Voice{0, true, loop};
  clip->nextVoice = (taken + 1) % clip->voiceCount;
  return taken;
}

bool StopClip(int handle) {
  MixLock lock;
  Clip* clip = FindClip(handle);
  if (clip == nullptr) return false;
  for (Voice& voice : clip->voices) voice = Voice{};
  return true;
}

void ReleaseClips() {
  MixLock lock;
  clips = {};
}

}  // namespace platform
