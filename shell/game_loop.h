// The program's spine: start-up, and the frame loop with its screen hand-overs.
#pragma once

// Configures and starts the platform (in a window, or on the whole screen)
// and loads the assets. Returns the result of StartLibrary: -1 when the
// window could not be opened.
int StartUp(bool fullscreen = false);

// StartUp in two halves, so that the title shows sooner: the platform and
// the title's picture, then (after the first frame, before any screen needs
// them) the other pictures, the sounds and the text style.
int StartUpToTitle(bool fullscreen = false);
void FinishStartUp();

// What Esc on the title does: end the game, or nothing where the game cannot
// end itself (a web page cannot close, and would only stop answering keys).
enum class TitleEscape { Quits, Ignored };

// One frame: the gate, the current screen's step with any hand-overs, the
// frame end. False once the gate fails or Esc on the title asks to quit:
// the loop must end.
bool RunFrame(TitleEscape titleEscape = TitleEscape::Quits);
