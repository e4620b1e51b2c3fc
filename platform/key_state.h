// Which keys are down, by DirectInput code: what ReadKeyboard reports. A key
// that went down since the last read shows as down in that read.
#pragma once

namespace platform {

// Out-of-range codes are ignored.
void SetKeyState(int code, bool down);
void ReleaseAllKeys();

}  // namespace platform
