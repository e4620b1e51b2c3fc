#include "platform/backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "platform/desktop/driver_quiet.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/mixer.h"
#include "platform/say.h"
#include "platform/sound_file.h"

namespace platform {
namespace {

constexpr Uint16 DeviceBufferFrames = 1024;
// How soon a device that went away is noticed (and how often the silent mix
// catches up), and how often another device is tried: each try connects to
// the sound server anew.
constexpr auto WatchInterval = std::chrono::milliseconds(50);
constexpr auto RetryInterval = std::chrono::milliseconds(500);

using Clock = std::chrono::steady_clock;

// When a device last pulled: the mix's position stands for that moment.
std::atomic<Clock::rep> lastPull{0};

void PullMix(void* /*unused*/, Uint8* stream, int length) {
  MixFrames(
      std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)));
  lastPull = Clock::now().time_since_epoch().count();
}

// Mixes into nothing as fast as a device would play, from the last pull on:
// every voice moves on with the clock, so the device that takes over plays
// the music from where it would be.
class SilentPlay {
 public:
  void CatchUp() {
    const auto due = static_cast<long long>(std::chrono::duration<double>(Clock::now() - from_).count() * MixRate);
    while (played_ < due) {
      const auto chunk = std::span(scratch_).first(
          static_cast<std::size_t>(std::min<long long>(due - played_, ChunkFrames)) * MixChannels);
      MixFrames(chunk);
      played_ += static_cast<long long>(chunk.size() / MixChannels);
    }
  }

 private:
  static constexpr long long ChunkFrames = 4096;
  Clock::time_point from_{Clock::duration(lastPull.load())};
  long long played_ = 0;
  std::array<std::int16_t, ChunkFrames * MixChannels> scratch_{};
};

// The default output device, opened paused.
class Device {
 public:
  Device() {
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = PullMix;
    // No changes allowed: SDL converts to whatever the device wants.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id_ == 0) throw std::runtime_error(SDL_GetError());
  }
  ~Device() { SDL_CloseAudioDevice(id_); }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  void Start() {
    lastPull = Clock::now().time_since_epoch().count();
    SDL_PauseAudioDevice(id_, 0);
  }
  // Once it returns, PullMix is not called any more.
  void Stop() { SDL_PauseAudioDevice(id_, 1); }
  bool Gone() const { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

 private:
  SDL_AudioDeviceID id_ = 0;
};

// Opens the default device and keeps one open: unplugged headphones, a USB
// headset pulled out or a sound server restarted take the device away, and
// the game goes on silent, the mix played into nothing on the clock, until
// another device opens. SDL would call PullMix on a device gone at a pace of
// its own, and not at all while it waits to find the device gone: stopped.
class Keeper {
 public:
  Keeper() : thread_([this] { Keep(); }) {}
  ~Keeper() {
    {
      const std::lock_guard guard(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;

 private:
  void Keep() {
    QuietDriverErrors();
    std::optional<SdlSubsystem> audio;
    std::unique_ptr<Device> device;
    try {
      audio.emplace(SDL_INIT_AUDIO);
      device = std::make_unique<Device>();
    } catch (const std::runtime_error& error) {
      Say("no sound device (%s); the game runs silent", error.what());
      return;
    }
    device->Start();
    while (!Stopping(WatchInterval)) {
      if (!device->Gone()) continue;
      device->Stop();
      Say("the sound device went away; the game goes on silent until one is back");
      device = Replacement(std::move(device));
      if (!device) return;
    }
  }

  // A device that opens, started once the one gone is closed; nothing when
  // the game ends first. The mix plays on silently meanwhile.
  std::unique_ptr<Device> Replacement(std::unique_ptr<Device> gone) {
    SilentPlay silent;
    auto nextTry = Clock::now();
    while (!Stopping(WatchInterval)) {
      silent.CatchUp();
      if (Clock::now() < nextTry) continue;
      nextTry = Clock::now() + RetryInterval;
      try {
        auto next = std::make_unique<Device>();
        gone.reset();
        // Opening and closing may have taken long on a busy machine.
        silent.CatchUp();
        next->Start();
        return next;
      } catch (const std::runtime_error&) {
      }
    }
    return nullptr;
  }

  // Waits up to `interval`; true once the game is ending.
  bool Stopping(std::chrono::milliseconds interval) {
    std::unique_lock guard(lock_);
    return wake_.wait_for(guard, interval, [this] { return stopping_; });
  }

  std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

std::optional<Keeper> keeper;

}  // namespace

// Finding a device can take a fifth of a second where SDL's ALSA driver
// waits for its hot-plug thread to look for cards. The game goes on
// meanwhile: the keeper's thread starts only the sound subsystem and its
// device, which share nothing with the window's drawing and events but SDL's
// locked event queue. The window opened before, and closing waits for it.
void OpenAudioOutput() { keeper.emplace(); }

void CloseAudioOutput() { keeper.reset(); }

}  // namespace platform
