// The page's sound device: its Web Audio output pulls the shared mixer's
// samples.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/backend.h"
#include "platform/mixer.h"
#include "platform/web/page.h"

namespace platform {

void OpenAudioOutput() { StartPageAudio(); }

void CloseAudioOutput() { StopPageAudio(); }

}  // namespace platform

// Called by the page's audio output: `frames` stereo frames, left then right
// in two planes of floats.
extern "C" EMSCRIPTEN_KEEPALIVE void murvello_mix(float* left, float* right, int frames) {
  static std::vector<float> stereo;
  stereo.resize(static_cast<std::size_t>(std::max(frames, 0)) * 2);
  platform::MixFrames(stereo);
  for (int i = 0; i < frames; ++i) {
    left[i] = stereo[static_cast<std::size_t>(i) * 2];
    right[i] = stereo[static_cast<std::size_t>(i) * 2 + 1];
  }
}
