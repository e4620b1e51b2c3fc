// The platform's word to the user, on stderr.
#pragma once

namespace platform {

// One line, "NAME: what happened", NAME being the game's message name (the
// line stands bare without one). Safe from any thread while the library runs.
void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
