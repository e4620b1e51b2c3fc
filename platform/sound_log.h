// The bounded record of StartSound and StopSound calls.
#pragma once

#include "platform/headless.h"

namespace platform {

void LogSoundEvent(const SoundEvent& event);

}  // namespace platform
