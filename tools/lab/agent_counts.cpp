/*
 * Both functions take the same limits and defaults, so the help a command prints agrees with the
 * range its options are read with.
 */
#include "tools/lab/agent_counts.h"

#include "sim/chase_state.h"

AgentCounts ReadAgentCounts(const Options& options) {
  return {options.Int(OfficersOption, MinAgents, MaxAgents, StartOfficerCount),
          options.Int(ThievesOption, MinAgents, MaxAgents, StartThiefCount)};
}

void PrintAgentCountHelp(std::FILE* out) {
  std::fprintf(out,
               "  --officers N   officers in the chase, %d..%d (default %d)\n"
               "  --thieves M    thieves in the chase, %d..%d (default %d)\n",
               MinAgents, MaxAgents, StartOfficerCount, MinAgents, MaxAgents, StartThiefCount);
}
