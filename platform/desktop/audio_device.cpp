#include "platform/backend.h"

#include <SDL.h>

#include <cstdio>
#include <future>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform/desktop/driver_quiet.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/mixer.h"
#include "platform/say.h"
#include "platform/sound_file.h"

namespace platform {
namespace {

constexpr Uint16 DeviceBufferFrames = 1024;

void PullMix(void* /*unused*/, Uint8* stream, int length) {
  MixFrames(
      std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

class AudioOutput {
 public:
  AudioOutput() : audio_(SDL_INIT_AUDIO) {
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = PullMix;
    // No changes allowed: SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) throw std::runtime_error(SDL_GetError());
    SDL_PauseAudioDevice(device_, 0);
  }
  ~AudioOutput() { SDL_CloseAudioDevice(device_); }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

 private:
  SdlSubsystem audio_;
  SDL_AudioDeviceID device_ = 0;
};

std::optional<AudioOutput> output;
std::future<void> opening;

void Open() {
  QuietDriverErrors();
  try {
    output.emplace();
  } catch (const std::runtime_error& error) {
    Say("no sound device (%s); the game runs silent", error.what());
  }
}

}  // namespace

// Finding a device can take a fifth of a second where SDL's ALSA driver
// waits for its hot-plug thread to look for cards. The game goes on
// meanwhile: this thread starts only the sound subsystem and its device,
// which share nothing with the window's drawing and events but SDL's locked
// event queue. The window opened before, and closing waits for this thread.
void OpenAudioOutput() { opening = std::async(std::launch::async, Open); }

void CloseAudioOutput() {
  if (opening.valid()) opening.get();
  output.reset();
}

}  // namespace platform
