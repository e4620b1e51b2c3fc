// The SDL events of game controllers plugged in and out while the game runs.
#pragma once

#include <SDL.h>

namespace platform {

// Opens and closes controllers as they come and go; other events are not theirs.
void OnControllerEvent(const SDL_Event& event);
// Where no window takes SDL's events (headless), takes the controllers' here.
void HandleControllerEvents();

}  // namespace platform
