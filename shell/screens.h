// One frame's work of each screen. Each returns the screen to continue on:
// its own to stay, another to hand over within the same frame.
#pragma once

#include "shell/game_state.h"

Screen StepTitle();
Screen StepSetup();
Screen StepChase();
