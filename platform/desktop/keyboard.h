// The window's key events, by DirectInput code.
#pragma once

#include <SDL.h>

namespace platform {

void OnKeyEvent(SDL_Scancode scancode, bool down);

}  // namespace platform
