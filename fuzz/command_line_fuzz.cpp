// Any arguments (the bytes split at NUL, as the system hands them over) on
// the game's command line and through the lab's option readers: taken, or
// refused naming the argument or option and why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"
#include "tools/lab/agent_counts.h"
#include "tools/lab/options.h"
#include "tools/lab/sweep_plan.h"

namespace {

// The sweep's options, the richest of the lab's command lines, and the
// chase commands' counts.
constexpr std::string_view LabValued[] = {"--officers", "--thieves", "--seeds", "--max-frames", "--shard",
                                          "--seed",     "--out",     "--csv",   "--jobs"};
constexpr std::string_view LabFlags[] = {"--resume"};

// The lab names the option first, or the argument it does not take, then why.
bool NamesOption(std::string_view message) {
  for (const std::string_view start : {"--", "unknown option '", "unexpected argument '", "missing --"}) {
    if (message.starts_with(start) && message.size() > start.size() + 1) return true;
  }
  return false;
}

void Game(std::span<const std::string_view> args) {
  const Launch launch = ReadCommandLine(args);
  if (launch.action != LaunchAction::Refuse) return;
  if (launch.reason.empty()) __builtin_trap();
  // The argument refused is one given, or the option that lacks its value.
  const bool given = std::find(args.begin(), args.end(), launch.refused) != args.end() ||
                     std::any_of(args.begin(), args.end(), [&](std::string_view arg) {
                       return arg.ends_with(launch.refused) && !launch.refused.empty();
                     });
  if (!given && !(launch.refused.empty() && launch.reason.starts_with("--seed"))) __builtin_trap();
}

void Lab(std::span<const std::string_view> args) {
  try {
    std::vector<std::string_view> operands;
    const Options options(args, LabValued, LabFlags, &operands);
    if (options.Has("--officers") && options.Has("--thieves") && options.Has("--seeds")) {
      const SweepPlan plan = ReadSweepPlan(options);
      if (plan.Cells() < 1 || plan.shard.index < 1 || plan.shard.index > plan.shard.count) __builtin_trap();
    }
    const AgentCounts counts = ReadAgentCounts(options);
    if (counts.officers < 1 || counts.officers > 50 || counts.thieves < 1 || counts.thieves > 50) __builtin_trap();
    if (options.Has("--seed")) options.Seed("--seed");
    if (options.Has("--jobs")) options.Int("--jobs", 1, 64);
  } catch (const UsageError& refused) {
    if (!NamesOption(refused.what())) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  Game(args);
  Lab(args);
  return 0;
}
