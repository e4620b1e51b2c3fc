/*
 * On Linux, PRIO_PROCESS with a thread id affects that thread alone.
 */
#include "platform/desktop/thread_niceness.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

void SetThreadNiceness(int niceness) { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness); }

}  // namespace platform
