// The program's spine: start-up, and the frame loop with its screen hand-overs.
#pragma once

// Configures and starts the platform (in a window, or on the whole screen)
// and loads the assets. Returns the result of StartLibrary: -1 when the
// window could not be opened.
int StartUp(bool fullscreen = false);

// One frame: the gate, the current screen's step with any hand-overs, the
// frame end. False once the gate fails or Esc on the title asks to quit:
// the loop must end.
bool RunFrame();
