// What the window needs of the machine's display session.
#pragma once

#include <string>

namespace platform {

// Before SDL starts its video: throws std::runtime_error saying why when no
// display is named at all.
void PrepareDisplaySession();

// With no Wayland display named, SDL would still try one when X cannot be
// reached, and libwayland would print its own complaint about
// XDG_RUNTIME_DIR before the game's message: X alone is tried then.
bool OnlyX();

// The display named in the environment, said as unreachable, where SDL fell
// back to a driver that shows nothing; empty where none is named.
std::string UnreachableDisplay();

// Once the window is open on X: when the connection to the display breaks
// (the server ended, or it cut the game off), the game ends at once with one
// line naming the display and exit status 1, and its message box with it.
void EndWhenDisplayLost();

}  // namespace platform
