// Which keys are down, by DirectInput code: what ReadKeyboard reports.
#pragma once

namespace platform {

// Out-of-range codes are ignored.
void SetKeyState(int code, bool down);
void ReleaseAllKeys();

}  // namespace platform
