#include "tools/lab/agent_counts.h"

#include "sim/chase_state.h"

namespace {
constexpr int StartOfficers = 3;
constexpr int StartThieves = 20;
}  // namespace

AgentCounts ReadAgentCounts(const Options& options) {
  return {options.Int(OfficersOption, MinAgents, MaxAgents, StartOfficers),
          options.Int(ThievesOption, MinAgents, MaxAgents, StartThieves)};
}

void PrintAgentCountHelp(std::FILE* out) {
  std::fprintf(out,
               "  --officers N   officers in the chase, %d..%d (default %d)\n"
               "  --thieves M    thieves in the chase, %d..%d (default %d)\n",
               MinAgents, MaxAgents, StartOfficers, MinAgents, MaxAgents, StartThieves);
}
