// One frame's work of each screen. Each returns the screen to continue on:
// its own to stay, another to hand over within the same frame.
#pragma once

#include "shell/game_state.h"

Screen StepTitle();
Screen StepSetup();
Screen StepChase();

// Esc on the title ends the program. The frame loop asks only when the frame
// began on the title, so the Esc that left a chase or the setup screen for
// the title does not end the program too.
bool TitleQuits();
