#include "sim/chase_state.h"

namespace {
constexpr std::int32_t StartThiefCount = 20;
constexpr std::int32_t StartOfficerCount = 3;
}  // namespace

ThiefRecord thieves[AgentCapacity];
OfficerRecord officers[AgentCapacity];
std::int32_t thiefCount = StartThiefCount;
std::int32_t officerCount = StartOfficerCount;
std::int32_t chaseFrame = 0;
std::int32_t allCaughtFrame = 0;

void ResetChase() {
  for (ThiefRecord& thief : thieves) thief = {};
  for (OfficerRecord& officer : officers) officer = {};
  thiefCount = StartThiefCount;
  officerCount = StartOfficerCount;
  chaseFrame = 0;
  allCaughtFrame = 0;
}
