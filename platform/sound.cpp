// LoadSoundFile, StartSound and StopSound.
#include <algorithm>
#include <cstring>

#include "platform/file_bytes.h"
#include "platform/headless.h"
#include "platform/mixer.h"
#include "platform/sound_decode.h"
#include "platform/sound_log.h"

namespace platform {
namespace {

std::optional<Pcm> DecodeSound(std::span<const std::uint8_t> bytes) {
  const auto startsWith = [&](const char* magic) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
  };
  if (startsWith("RIFF")) return DecodeWave(bytes);
  if (startsWith("OggS")) return DecodeVorbis(bytes);
  return std::nullopt;
}

}  // namespace
}  // namespace platform

int LoadSoundFile(const char* path, int voices, int /*unused*/) {
  const auto bytes = platform::ReadFileBytes(path);
  if (!bytes) return -1;
  const auto pcm = platform::DecodeSound(*bytes);
  if (!pcm) return -1;
  auto mixed = platform::ConvertForMixer(*pcm);
  if (!mixed) return -1;
  return platform::AddClip(std::move(*mixed), std::clamp(voices, 1, MaxVoices));
}

int StartSound(int handle, int mode, int /*fromStart*/) {
  if (mode != PlayBack && mode != PlayLoop) return -1;
  const int voice = platform::PlayClip(handle, mode == PlayLoop);
  if (voice < 0) return -1;
  platform::LogSoundEvent({PresentedFrames(), handle, SoundAction::Start, mode, voice});
  return 0;
}

int StopSound(int handle) {
  if (!platform::StopClip(handle)) return -1;
  platform::LogSoundEvent({PresentedFrames(), handle, SoundAction::Stop, 0, -1});
  return 0;
}
