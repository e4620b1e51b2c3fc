// Long sounds in the page, which has one thread: the music decodes a chunk
// at a time while the frame loop sleeps, with the shared decoder, so the
// title shows without waiting for it. Should the game need the sound first,
// the rest decodes at once.
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "platform/backend.h"
#include "platform/mixer.h"
#include "platform/say.h"
#include "platform/sound_decode.h"
#include "platform/web/background_decode_web.h"

namespace platform {
namespace {

struct PendingDecode {
  int handle;
  std::vector<std::uint8_t> bytes;
  std::string path;
  std::unique_ptr<SoundDecode> decode;  // reads `bytes`, whose buffer stays put when this moves
};

std::vector<PendingDecode> pending;

void Finish(PendingDecode& finished) {
  auto samples = finished.decode->Take();
  if (!samples) {
    Say("%s does not decode; it stays silent", finished.path.c_str());
    return;
  }
  SetClipSamples(finished.handle, std::move(*samples));
}

}  // namespace

void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path) {
  auto decode = std::make_unique<SoundDecode>(bytes);
  pending.push_back({handle, std::move(bytes), std::move(path), std::move(decode)});
}

void WaitForDecode(int handle) {
  const auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.handle == handle; });
  if (found == pending.end()) return;
  while (found->decode->Step()) {
  }
  Finish(*found);
  pending.erase(found);
}

void StopAllDecodes() { pending.clear(); }

void DecodeUntil(double deadlineMs) {
  while (!pending.empty() && emscripten_get_now() < deadlineMs) {
    if (pending.front().decode->Step()) continue;
    Finish(pending.front());
    pending.erase(pending.begin());
  }
}

}  // namespace platform
