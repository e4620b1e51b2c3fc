// LoadSoundFile, StartSound and StopSound.
#include <algorithm>

#include "platform/background_decode.h"
#include "platform/file_bytes.h"
#include "platform/headless.h"
#include "platform/mixer.h"
#include "platform/sound_file.h"
#include "platform/sound_log.h"

namespace {

// Sounds at least this long (the music) decode in the background: the title
// shows without waiting for them, and they are ready long before a chase
// needs them.
constexpr double BackgroundSeconds = 5.0;

}  // namespace

// The file's headers are checked at once, so a file that is no playable
// sound gives -1 here as always; a long one finishes decoding in the
// background.
int LoadSoundFile(const char* path, int voices, int /*unused*/) {
  auto bytes = platform::ReadFileBytes(path);
  if (!bytes) return -1;
  const platform::SoundProbe probe = platform::ProbeSound(*bytes);
  if (probe.refusal != nullptr) return -1;
  const int clampedVoices = std::clamp(voices, 1, MaxVoices);
  if (static_cast<double>(probe.shape.frames) >= BackgroundSeconds * probe.shape.rate) {
    const int handle = platform::AddClip(clampedVoices);
    platform::DecodeInBackground(handle, std::move(*bytes), path);
    return handle;
  }
  auto samples = platform::DecodeForMixer(*bytes);
  if (!samples) return -1;
  const int handle = platform::AddClip(clampedVoices);
  platform::SetClipSamples(handle, std::move(*samples));
  return handle;
}

int StartSound(int handle, int mode, int /*fromStart*/) {
  if (mode != PlayBack && mode != PlayLoop) return -1;
  platform::WaitForDecode(handle);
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
