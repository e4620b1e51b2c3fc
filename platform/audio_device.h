// The SDL sound device that plays the mixer's output.
#pragma once

namespace platform {

// Opens the default sound device; with none the game runs silent and the
// mixer keeps its books all the same.
void OpenAudioOutput();
void CloseAudioOutput();

}  // namespace platform
