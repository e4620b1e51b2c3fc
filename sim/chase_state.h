// The state of a chase: every thief and officer, and how many take part.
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
