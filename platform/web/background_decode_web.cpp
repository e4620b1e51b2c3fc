// Long sounds in the page: the browser build has no threads, so the music
// decodes on the game's thread once the first frames are on the canvas,
// during a sleep, instead of before the title shows.
#include <algorithm>
#include <cstdio>

#include "platform/background_decode.h"
#include "platform/mixer.h"
#include "platform/sound_file.h"
#include "platform/web/background_decode_web.h"

namespace platform {
namespace {

struct PendingDecode {
  int handle;
  std::vector<std::uint8_t> bytes;
  std::string path;
};

std::vector<PendingDecode> pending;

void Decode(PendingDecode& decode) {
  auto samples = DecodeForMixer(decode.bytes);
  if (!samples) {
    std::fprintf(stderr, "murvello: %s does not decode; it stays silent\n", decode.path.c_str());
    return;
  }
  SetClipSamples(decode.handle, std::move(*samples));
}

}  // namespace

void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path) {
  pending.push_back({handle, std::move(bytes), std::move(path)});
}

void WaitForDecode(int handle) {
  const auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.handle == handle; });
  if (found == pending.end()) return;
  Decode(*found);
  pending.erase(found);
}

void WaitForAllDecodes() { pending.clear(); }

void DecodeNextPendingSound() {
  if (pending.empty()) return;
  Decode(pending.front());
  pending.erase(pending.begin());
}

}  // namespace platform
