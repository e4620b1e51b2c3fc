/*
 * Keeps the newest sound events in a ring and counts all of them since the last clear. Logging
 * appends until the ring is full, then overwrites the oldest; reading first puts the ring in time
 * order, which the log writer relies on.
 */
#include "platform/sound_log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/path_text.h"

namespace platform {
namespace {

// A long run plays sounds for hours; only the newest are kept.
constexpr std::size_t KeptEvents = 4096;

std::vector<SoundEvent> events;  // a ring once full
std::size_t oldest = 0;
long total = 0;

}  // namespace

void LogSoundEvent(const SoundEvent& event) {
  ++total;
  if (events.size() < KeptEvents) {
    events.push_back(event);
    return;
  }
  // Event 4,097 replaces slot 0 and makes slot 1 the oldest.
  events[oldest] = event;
  oldest = (oldest + 1) % KeptEvents;
}

}  // namespace platform

// Rotates the oldest event to the front and resets the index to match, so later logging still
// overwrites the oldest. The span views the ring itself, so logging or clearing afterwards changes
// or invalidates it.
std::span<const SoundEvent> SoundEvents() {
  auto& events = platform::events;
  std::rotate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(platform::oldest), events.end());
  platform::oldest = 0;
  return events;
}

long SoundEventTotal() { return platform::total; }

void ClearSoundEvents() {
  platform::events.clear();
  platform::oldest = 0;
  platform::total = 0;
}

bool WriteSoundLog(const char* path) {
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(platform::OpenFile(path, "wb"), &std::fclose);
  if (!file) return false;
  for (const SoundEvent& event : SoundEvents()) {
    if (event.action == SoundAction::Start) {
      std::fprintf(file.get(), "%d start %d %d %d\n", event.frame, event.handle, event.mode, event.voice);
    } else {
      std::fprintf(file.get(), "%d stop %d\n", event.frame, event.handle);
    }
  }
  // release keeps the deleter from closing the file a second time, and the result of fclose is
  // seen.
  return std::fclose(file.release()) == 0;
}
