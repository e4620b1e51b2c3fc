// Sound files decoded for the mixer through libsndfile and libsoxr, the same
// on every backend (platform/sound_file.h says what is taken).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound_file.h"

namespace platform {

// The file's headers, with the reason when the game refuses the file.
SoundProbe ProbeSound(std::span<const std::uint8_t> bytes);
// Interleaved signed 16-bit stereo at MixRate, wider sounds folded down;
// nothing when refused or decoding to nothing.
std::optional<std::vector<std::int16_t>> DecodeForMixer(std::span<const std::uint8_t> bytes);

// DecodeForMixer a chunk at a time, for a decode that goes on beside the game
// (a thread of its own on the desktop, the frame loop's sleeps in the page)
// and that the game's end may drop halfway. The bytes must outlive it.
class SoundDecode {
 public:
  explicit SoundDecode(std::span<const std::uint8_t> bytes);
  ~SoundDecode();
  SoundDecode(const SoundDecode&) = delete;
  SoundDecode& operator=(const SoundDecode&) = delete;

  // Decodes one more chunk (about 1,024 frames of the file); false once the
  // decode has ended, finished or failed.
  bool Step();
  // After the last Step: the samples, or nothing when the file was refused,
  // failed or held no sound.
  std::optional<std::vector<std::int16_t>> Take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
