// Any bytes through the sound file reader and the resampler behind
// LoadSoundFile: WAVE of every kind, Ogg Vorbis, Ogg Opus, FLAC.
#include <cstddef>
#include <cstdint>

#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto samples = platform::DecodeForMixer({data, size});
  if (samples && (samples->empty() || samples->size() % platform::MixChannels != 0)) __builtin_trap();
  return 0;
}
