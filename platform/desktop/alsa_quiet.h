// Keeps ALSA's own error lines off stderr while SDL looks for a sound device.
#pragma once

namespace platform {

// Where ALSA's library is present, routes its error messages nowhere for the
// rest of the run; the game says itself, in one line, when it runs silent.
void QuietAlsaErrors();

}  // namespace platform
