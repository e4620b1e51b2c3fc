// The options every chase command shares: how many officers and thieves.
#pragma once

#include <cstdio>

#include "tools/lab/options.h"

inline constexpr std::string_view OfficersOption = "--officers";
inline constexpr std::string_view ThievesOption = "--thieves";

struct AgentCounts {
  int officers;
  int thieves;
};

// 1..50 each; the game's start values (3 officers, 20 thieves) when absent.
AgentCounts ReadAgentCounts(const Options& options);
void PrintAgentCountHelp(std::FILE* out);
