// The state of a chase: every thief and officer, how many take part, the
// chase's frame counters and the captures of its latest frame.
#pragma once

#include <cstdint>

constexpr int AgentCapacity = 100;
constexpr int MinAgents = 1;
constexpr int MaxAgents = 50;

// The counts at the program's start, until the setup screen changes them.
constexpr std::int32_t StartOfficerCount = 3;
constexpr std::int32_t StartThiefCount = 20;

// An hour of chase at 60 frames per second.
constexpr std::int32_t HourOfFrames = 60 * 60 * 60;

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

// Who caught whom in a frame's captures, in the order made, with the index
// of the crash sound drawn for it. Only the captures know which target a
// catching officer had, since they clear that target; the chase screen plays
// the sounds from this record and tools report captures with it.
struct CaptureRecord {
  std::int32_t officer;
  std::int32_t thief;
  std::int32_t crashSound;
};

struct ChaseState {
  ThiefRecord thieves[AgentCapacity] = {};
  OfficerRecord officers[AgentCapacity] = {};
  std::int32_t thiefCount = StartThiefCount;
  std::int32_t officerCount = StartOfficerCount;
  // The chase's clock: the frame number within the chase (0 in its first
  // frame, advanced by the frame's end), and the frame in which no thief was
  // left free (0 = not yet).
  std::int32_t chaseFrame = 0;
  std::int32_t allCaughtFrame = 0;
  // The captures of the latest frame (empty in a frame without them).
  CaptureRecord latestCaptures[AgentCapacity] = {};
  std::int32_t latestCaptureCount = 0;
};

// Back to the program's start: every record zero, 3 officers and 20 thieves,
// both frame counters 0.
void ResetChase(ChaseState& chase);
