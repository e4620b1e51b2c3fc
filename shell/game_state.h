// Program-wide state shared by the screens (the chase's frame counters
// belong to the chase state of sim/chase_state.h).
#pragma once

#include <cstdint>

enum class Screen { Title, Setup, Chase };

extern Screen screen;
extern std::int32_t cursorRow;
extern std::int32_t bannerAlpha;
extern std::int32_t blackoutAlpha;

// The whole game back to the program's start, the chase, the keys and the
// frame clock included (the asset handles are the catalogue's).
void ResetGame();
