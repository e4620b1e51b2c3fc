// Per-key counters: frames held down (positive) or up (negative).
#pragma once

#include <cstdint>

constexpr int KeyCodeCount = 256;
constexpr int KeyEscape = 0x01;
constexpr int KeyTab = 0x0F;
constexpr int KeyP = 0x19;
constexpr int KeyEnter = 0x1C;
constexpr int KeyF = 0x21;
constexpr int KeySpace = 0x39;
constexpr int KeyPadEnter = 0x9C;
constexpr int KeyUp = 0xC8;
constexpr int KeyDown = 0xD0;
constexpr int KeyLeft = 0xCB;
constexpr int KeyRight = 0xCD;

extern std::int32_t keyFrames[KeyCodeCount];

void UpdateKeys();
// All counters back to 0, as at the program's start.
void ResetKeys();
bool KeyFires(std::int32_t n);
// Enter of the main block or of the keypad, pressed once (never repeats).
bool EnterPressed();
