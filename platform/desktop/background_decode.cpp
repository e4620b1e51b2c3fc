#include "platform/backend.h"

#include <algorithm>
#include <cstdio>
#include <future>

#include "platform/desktop/thread_niceness.h"
#include "platform/mixer.h"
#include "platform/say.h"
#include "platform/sound_file.h"

namespace platform {
namespace {

struct PendingDecode {
  int handle;
  std::future<void> done;
};

// Touched only by the game's thread.
std::vector<PendingDecode> pending;

}  // namespace

void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path) {
  auto decode = [handle, bytes = std::move(bytes), path = std::move(path)] {
    SetThreadNiceness(BackgroundNiceness);
    auto samples = DecodeForMixer(bytes);
    if (!samples) {
      Say("%s does not decode; it stays silent", path.c_str());
      return;
    }
    SetClipSamples(handle, std::move(*samples));
  };
  pending.push_back({handle, std::async(std::launch::async, std::move(decode))});
}

void WaitForDecode(int handle) {
  const auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.handle == handle; });
  if (found == pending.end()) return;
  found->done.get();
  pending.erase(found);
}

void WaitForAllDecodes() {
  for (PendingDecode& decode : pending) decode.done.get();
  pending.clear();
}

}  // namespace platform
