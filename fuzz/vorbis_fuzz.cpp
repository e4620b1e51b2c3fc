// Any bytes through the Ogg Vorbis loader the game uses for music and impacts.
#include <cstddef>
#include <cstdint>

#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto pcm = platform::DecodeVorbis({data, size});
  if (pcm && (pcm->samples.empty() || pcm->samples.size() % static_cast<std::size_t>(pcm->channels) != 0)) {
    __builtin_trap();
  }
  return 0;
}
