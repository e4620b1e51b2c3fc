// Sleeping on Windows: winpthreads' clock_nanosleep takes only the realtime
// clock and fails at once for the monotonic one, so the thread waits on a
// waitable timer, high-resolution where the system has it.
#include <windows.h>
// After windows.h, whose types it uses.
#include <timeapi.h>

#include <memory>

#include "platform/backend.h"
#include "platform/clock.h"

namespace platform {
namespace {

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION (Windows 10 1803), newer than
// MinGW-w64 10's headers.
constexpr DWORD HighResolutionTimer = 0x00000002;
constexpr long long NsPer100Ns = 100;
constexpr long long NsPerMs = 1'000'000;
constexpr long long NsPerSecond = 1'000'000'000;

struct HandleClose {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using TimerHandle = std::unique_ptr<void, HandleClose>;

// Without the high-resolution kind (before Windows 10 1803) a timer wakes on
// the system tick, 15.6 ms by default: the process asks for 1 ms ticks then.
TimerHandle MakeTimer() {
  if (HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, HighResolutionTimer, TIMER_ALL_ACCESS)) {
    return TimerHandle(timer);
  }
  timeBeginPeriod(1);
  return TimerHandle(CreateWaitableTimerW(nullptr, TRUE, nullptr));
}

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * NsPerSecond + t.tv_nsec; }

void Wait(HANDLE timer, long long ns) {
  LARGE_INTEGER due;
  due.QuadPart = -((ns + NsPer100Ns - 1) / NsPer100Ns);  // negative: relative, in 100 ns units
  if (timer != nullptr && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    WaitForSingleObject(timer, INFINITE);
    return;
  }
  ::Sleep(static_cast<DWORD>((ns + NsPerMs - 1) / NsPerMs));
}

}  // namespace

void SleepOnSystemClock(int ms) {
  // One timer per thread: the game's loop and the platform's own helpers
  // may sleep at once.
  thread_local const TimerHandle timer = MakeTimer();
  const long long deadline = Ns(SystemNow()) + ms * NsPerMs;
  // The deadline is on SystemClock, the clock NowMs reads: a wake-up a
  // little early waits again for the rest.
  for (long long left = deadline - Ns(SystemNow()); left > 0; left = deadline - Ns(SystemNow())) {
    Wait(timer.get(), left);
  }
}

}  // namespace platform
