/*
 * Runs each long decode as an async task and keeps its future in a list until someone waits for it
 * or stops them all. The task hands its samples to the mixer itself; the future carries no data,
 * just the end of the work.
 */
#include "platform/backend.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <stop_token>

#include "platform/desktop/thread_niceness.h"
#include "platform/mixer.h"
#include "platform/say.h"
#include "platform/sound_decode.h"

namespace platform {
namespace {

struct PendingDecode {
  int handle;
  std::stop_source stop;
  std::future<void> done;
};

// Touched only by the game's thread.
std::vector<PendingDecode> pending;

}  // namespace

void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path) {
  std::stop_source stop;
  // The task owns the bytes and the path, so both outlive the caller and last as long as the
  // decode.
  auto work = [handle, bytes = std::move(bytes), path = std::move(path), stopped = stop.get_token()] {
    SetThreadNiceness(BackgroundNiceness);
    SoundDecode decode(bytes);
    // One step at a time, so a stop request is noticed between steps.
    while (!stopped.stop_requested() && decode.Step()) {
    }
    // Stopped: the clip it was for goes too.
    if (stopped.stop_requested()) return;
    auto samples = decode.Take();
    if (!samples) {
      Say("%s does not decode; it stays silent", path.c_str());
      return;
    }
    SetClipSamples(handle, std::move(*samples));
  };
  pending.push_back({handle, stop, std::async(std::launch::async, std::move(work))});
}

void WaitForDecode(int handle) {
  const auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.handle == handle; });
  if (found == pending.end()) return;
  // A future can be read once, so the entry goes right after; a second wait finds none and returns
  // at once.
  found->done.get();
  pending.erase(found);
}

void StopAllDecodes() {
  // All asked first, so that they end together.
  for (PendingDecode& decode : pending) decode.stop.request_stop();
  for (PendingDecode& decode : pending) decode.done.get();
  pending.clear();
}

}  // namespace platform
