#include "platform/sound_log.h"

#include <algorithm>
#include <vector>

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
  events[oldest] = event;
  oldest = (oldest + 1) % KeptEvents;
}

}  // namespace platform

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
