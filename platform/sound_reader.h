// A sound file read from memory through libsndfile, frame by frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/channel_mix.h"
#include "platform/sound_library.h"

namespace platform {

class SoundReader {
 public:
  // Opens every container libsndfile recognises from the bytes themselves
  // (WAVE, AIFF, AU, CAF, W64, RF64, FLAC, Ogg Vorbis and Opus, and rarer
  // ones); header-less data never, and MPEG never: only Debian's own
  // libsndfile reads it, and a sound plays alike on every system or nowhere.
  explicit SoundReader(std::span<const std::uint8_t> bytes);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  // False without libsndfile too: then nothing is open.
  bool hasLibrary() const { return sndfile_ != nullptr; }
  bool open() const { return file_ != nullptr; }
  // Open, with 1 to MaxChannels channels: only then are frames read.
  bool readable() const { return open() && info_.channels >= 1 && info_.channels <= MaxChannels; }
  const SF_INFO& info() const { return info_; }

  // Reads up to out.size() / 2 frames as stereo in -1..1 (NaN as silence),
  // wider sounds folded down (DownmixGains); the frames read, 0 at the end
  // or on an error.
  std::size_t ReadStereo(std::span<float> out);

 private:
  struct Memory {
    std::span<const std::uint8_t> bytes;
    sf_count_t offset = 0;
  };

  std::shared_ptr<const SndfileCalls> sndfile_;
  Memory memory_;
  SF_INFO info_{};
  SNDFILE* file_ = nullptr;
  std::array<StereoGains, MaxChannels> gains_{};
};

}  // namespace platform
