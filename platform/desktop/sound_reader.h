// A sound file read from memory through libsndfile, frame by frame.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <span>

namespace platform {

class SoundReader {
 public:
  // Opens WAVE, Ogg (Vorbis, Opus) and FLAC only: other containers that
  // libsndfile knows are no sound files of the game's, and each reader less
  // is less to trust with a stranger's bytes.
  explicit SoundReader(std::span<const std::uint8_t> bytes);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  bool open() const { return file_ != nullptr; }
  const SF_INFO& info() const { return info_; }

  // Reads up to out.size() / 2 frames as stereo in -1..1 (NaN as silence);
  // the frames read, 0 at the end or on an error.
  std::size_t ReadStereo(std::span<float> out);

 private:
  struct Memory {
    std::span<const std::uint8_t> bytes;
    sf_count_t offset = 0;
  };

  Memory memory_;
  SF_INFO info_{};
  SNDFILE* file_ = nullptr;
};

}  // namespace platform
