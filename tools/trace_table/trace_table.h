// A table of chases, each reduced to one line with a digest of every
// agent's record after every frame, that every machine the game runs on
// must reproduce exactly: Linux on x86-64 (each processor path) and on
// arm64, Windows and the browser.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct TraceCase {
  std::uint32_t seed;
  int officers;
  int thieves;
};

constexpr int TraceFrames = 3000;

std::span<const TraceCase> TraceTable();

// "SEED OFFICERS THIEVES FRAMES DIGEST ALLCAUGHTFRAME": the chase run for
// TraceFrames frames, DIGEST (16 hexadecimal digits) taken over the fields
// `murvello-lab trace` prints, allCaughtFrame 0 while a thief is free.
std::string TraceLine(const TraceCase& chase);

// One chase run until no thief is free (at most maxFrames frames): a line
// per capture and then allCaughtFrame, as `murvello-lab chase` prints them.
std::string ChaseCaptures(const TraceCase& chase, int maxFrames);
