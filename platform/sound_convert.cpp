// Conversion of decoded sound to the mixer's format, once at load time.
#include <SDL.h>

#include "platform/mixer.h"
#include "platform/sdl_handles.h"

namespace platform {

// Puts all the samples through an SDL stream in one go; gives nothing if a step fails or no whole
// frame comes out.
std::optional<std::vector<std::int16_t>> ConvertForMixer(const Pcm& pcm) {
  AudioStreamHandle stream(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.rate,
                                              AUDIO_S16SYS, MixChannels, MixRate));
  if (!stream) return std::nullopt;
  const auto inputBytes = pcm.samples.size() * sizeof(std::int16_t);
  // The flush releases what the stream still holds back for more input; without it the sound's
  // tail would be missing.
  if (SDL_AudioStreamPut(stream.get(), pcm.samples.data(), static_cast<int>(inputBytes)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    return std::nullopt;
  }
  constexpr int FrameBytes = MixChannels * static_cast<int>(sizeof(std::int16_t));
  // Rounds down to whole 4-byte stereo frames: 10 bytes become 8.
  const int available = SDL_AudioStreamAvailable(stream.get()) / FrameBytes * FrameBytes;
  if (available <= 0) return std::nullopt;
  std::vector<std::int16_t> mixed(static_cast<std::size_t>(available) / sizeof(std::int16_t));
  const int got = SDL_AudioStreamGet(stream.get(), mixed.data(), available);
  if (got <= 0) return std::nullopt;
  // The stream may hand over less than was asked for, so the unfilled end is cut off, again at a
  // whole frame.
  mixed.resize(static_cast<std::size_t>(got / FrameBytes * FrameBytes) / sizeof(std::int16_t));
  if (mixed.empty()) return std::nullopt;
  return mixed;
}

}  // namespace platform
