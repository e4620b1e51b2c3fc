/*
 * Serves time from the system clock or from a counter that Sleep, AdvanceClock and SetClock move;
 * the switch between them resets the counter.
 */
#include "platform/clock.h"

#include <cstdint>
#include <ctime>

#include "platform/backend.h"
#include "platform/headless.h"

namespace platform {
namespace {

// Keeps 31 bits, so the time is never negative: after 2147483647 ms, nearly 25 days, it starts
// again at 0.
constexpr std::uint32_t MsMask = 0x7FFFFFFFU;
constexpr long NsPerMs = 1'000'000;

bool clockIsVirtual = false;
std::uint32_t virtualMs = 0;

}  // namespace

void UseVirtualClock(bool isVirtual) {
  clockIsVirtual = isVirtual;
  virtualMs = 0;
}

}  // namespace platform

int NowMs() {
  if (platform::clockIsVirtual) return static_cast<int>(platform::virtualMs & platform::MsMask);
  const timespec now = platform::SystemNow();
  const auto ms =
      static_cast<std::uint64_t>(now.tv_sec) * 1000U + static_cast<std::uint64_t>(now.tv_nsec / platform::NsPerMs);
  return static_cast<int>(ms & platform::MsMask);
}

void Sleep(int ms) {
  if (ms <= 0) return;
  if (platform::clockIsVirtual) {
    AdvanceClock(ms);
    return;
  }
  platform::SleepOnSystemClock(ms);
}

// Added as unsigned, so the counter wraps instead of overflowing.
void AdvanceClock(int ms) { platform::virtualMs += static_cast<std::uint32_t>(ms); }

void SetClock(int ms) { platform::virtualMs = static_cast<std::uint32_t>(ms); }
