// The SDL sound device that plays the mixer's output.
#pragma once

namespace platform {

// Starts opening the default sound device on a thread of its own; with none
// the game runs silent and the mixer keeps its books all the same. Until
// AwaitAudioOutput returns, the opening thread may be inside SDL, so the
// caller makes no SDL call of its own.
void OpenAudioOutput();
void AwaitAudioOutput();
void CloseAudioOutput();

}  // namespace platform
