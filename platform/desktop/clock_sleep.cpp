// Sleeping on the desktop: the thread waits for an absolute deadline.
#include <cerrno>

#include "platform/backend.h"
#include "platform/clock.h"

namespace platform {
namespace {

constexpr long NsPerMs = 1'000'000;
constexpr long NsPerSecond = 1'000'000'000;

}  // namespace

void SleepOnSystemClock(int ms) {
  // An absolute deadline keeps the total right when a signal interrupts.
  timespec deadline = SystemNow();
  deadline.tv_sec += ms / 1000;
  deadline.tv_nsec += static_cast<long>(ms % 1000) * NsPerMs;
  if (deadline.tv_nsec >= NsPerSecond) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= NsPerSecond;
  }
  while (clock_nanosleep(SystemClock, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace platform
