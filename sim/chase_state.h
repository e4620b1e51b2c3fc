// The state of a chase: every thief and officer, how many take part, and
// the chase's frame counters.
#pragma once

#include <cstdint>

constexpr int AgentCapacity = 100;
constexpr int MinAgents = 1;
constexpr int MaxAgents = 50;

struct Motion {
  float x;
  float y;
  float vx;
  float vy;
  float heading;
  float topSpeed;
};

struct ThiefRecord {
  std::int32_t caught;
  Motion motion;
};

struct OfficerRecord {
  Motion motion;
  std::int32_t target;
};

extern ThiefRecord thieves[AgentCapacity];
extern OfficerRecord officers[AgentCapacity];
extern std::int32_t thiefCount;
extern std::int32_t officerCount;

// The chase's clock: the frame number within the chase (0 in its first frame,
// advanced by the frame's end), and the frame in which no thief was left
// free (0 = not yet).
extern std::int32_t chaseFrame;
extern std::int32_t allCaughtFrame;

// Back to the program's start: every record zero, 3 officers and 20 thieves,
// both frame counters 0.
void ResetChase();
