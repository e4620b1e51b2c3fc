// Program-wide state shared by the screens: the one chase of the program
// among it.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/random.h"

enum class Screen { Title, Setup, Chase };

// How the watcher has the chase run: paused, and how many chase frames run
// per shown frame (1, 2, 4 or 8). Every chase starts unpaused at 1.
struct Watching {
  bool paused;
  std::int32_t speed;
};

extern Screen screen;
extern std::int32_t cursorRow;
extern std::int32_t bannerAlpha;
extern std::int32_t blackoutAlpha;
extern Watching watching;

constexpr Watching WatchingAtStart = {false, 1};

// The chase the screens show, kept from the program's start to its end.
extern ChaseState chase;
// The platform's generator, as the chase draws from it.
RandomSource& GameRandom();

// The whole game back to the program's start, the chase, the keys and the
// frame clock included (the asset handles are the catalogue's).
void ResetGame();
