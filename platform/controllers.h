// Game controllers seen as keys: what they hold down joins the keyboard's
// in ReadKeyboard, so the screens' repeat rules hold for them too. A
// backend without game controllers opens none and adds no key.
#pragma once

#include <span>

namespace platform {

// Starts the game controller support, once; controllers already plugged
// in arrive like those plugged in later. Without it (stderr says why) the
// game runs on the keyboard alone.
void OpenControllers();
void CloseControllers();

// Sets to 1 the DirectInput codes of the keys that the game controllers
// hold down: A and Start Enter, B and Back Esc, the D-pad and the left
// stick the cursor keys, Y the pause key P, the right shoulder the speed
// key F.
void AddControllerKeys(std::span<unsigned char, 256> keys);

}  // namespace platform
