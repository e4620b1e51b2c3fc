// Which keys are down, by DirectInput code, as the window's key events say.
#pragma once

#include <SDL.h>

namespace platform {

void OnKeyEvent(SDL_Scancode scancode, bool down);
void ReleaseAllKeys();

}  // namespace platform
