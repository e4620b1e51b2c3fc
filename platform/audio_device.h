// The SDL sound device that plays the mixer's output.
#pragma once

namespace platform {

// Starts opening the default sound device on a thread of its own, once the
// window is open; with none the game runs silent and the mixer keeps its
// books all the same. Closing waits for the opening to end.
void OpenAudioOutput();
void CloseAudioOutput();

}  // namespace platform
