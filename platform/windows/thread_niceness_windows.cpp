// Windows has no niceness: a thread's priority below normal plays its part.
#include <windows.h>

#include "platform/desktop/thread_niceness.h"

namespace platform {

void SetThreadNiceness(int niceness) {
  int priority = THREAD_PRIORITY_NORMAL;
  if (niceness >= BackgroundNiceness) {
    priority = THREAD_PRIORITY_LOWEST;
  } else if (niceness > 0) {
    priority = THREAD_PRIORITY_BELOW_NORMAL;
  }
  SetThreadPriority(GetCurrentThread(), priority);
}

}  // namespace platform
