// The key presses that take the game from the title screen into a chase
// with the counts already set, for the tools and tests that drive the game
// as a player would.
#pragma once

#include <span>

#include "shell/keys.h"

// Enter on the title, Down twice onto the decide line, Enter.
inline constexpr int StartChaseKeys[] = {KeyEnter, KeyDown, KeyDown, KeyEnter};

// One press as a player makes it: held over two frame ends and released
// over one, so the screen takes it exactly once, in the released frame.
// `frame(code)` runs one frame with that key down, or with none for -1.
template <typename FrameWithKey>
void PressKey(int code, FrameWithKey frame) {
  frame(code);
  frame(code);
  frame(-1);
}

template <typename FrameWithKey>
void PressKeys(std::span<const int> codes, FrameWithKey frame) {
  for (const int code : codes) PressKey(code, frame);
}
