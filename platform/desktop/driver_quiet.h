// Keeps the sound drivers' own error lines off stderr while SDL looks for a
// sound device: the game says itself, in one line, when it runs silent.
#pragma once

namespace platform {

// For the rest of the run.
void QuietDriverErrors();

}  // namespace platform
