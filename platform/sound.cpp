// LoadSoundFile, StartSound and StopSound.
#include <algorithm>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/mixer.h"
#include "platform/sound_log.h"

// A file that is no playable sound gives -1 here as always; a long one
// finishes decoding in the background.
int LoadSoundFile(const char* path, int voices, int /*unused*/) {
  platform::NoteLoadOutcome(path == nullptr ? "missing" : "");
  if (path == nullptr) return -1;
  auto sound = platform::TakeSound(path);
  platform::NoteLoadOutcome(sound.failure());
  if (!sound) return -1;
  // The handle exists before the samples do, so a sound still to be decoded can be returned at
  // once.
  const int handle = platform::AddClip(std::clamp(voices, 1, MaxVoices));
  // No encoded bytes means the samples are ready; otherwise the bytes move to the background
  // decode.
  if (sound->encoded.empty()) {
    platform::SetClipSamples(handle, std::move(sound->samples));
  } else {
    platform::DecodeInBackground(handle, std::move(sound->encoded), path);
  }
  return handle;
}

int StartSound(int handle, int mode, int /*fromStart*/) {
  if (mode != PlayBack && mode != PlayLoop) return -1;
  // A bad mode has already been turned away, so it costs no wait here.
  platform::WaitForDecode(handle);
  const int voice = platform::PlayClip(handle, mode == PlayLoop);
  if (voice < 0) return -1;
  // Logged only once a voice was given, so failed starts leave no event.
  platform::LogSoundEvent({PresentedFrames(), handle, SoundAction::Start, mode, voice});
  return 0;
}

int StopSound(int handle) {
  if (!platform::StopClip(handle)) return -1;
  // A stop has no mode or voice; 0 and -1 fill the fields, and WriteSoundLog leaves them out.
  platform::LogSoundEvent({PresentedFrames(), handle, SoundAction::Stop, 0, -1});
  return 0;
}

int PauseSounds(int paused) {
  platform::PauseMixByGame(paused != 0);
  return 0;
}
