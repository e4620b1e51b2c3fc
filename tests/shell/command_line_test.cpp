// The game's command line: what each set of arguments makes the game do.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/command_line.h"

namespace {

// Feeds each table row's arguments to ReadCommandLine and compares all four fields of the returned
// Launch with the row. A row without a seed expects none at all, which differs from a seed of 0.
struct CommandLineCase {
  std::vector<std::string_view> args;
  LaunchAction action;
  bool fullscreen;
  std::string_view refused;
  std::optional<std::uint32_t> seed = std::nullopt;
};

TEST(CommandLine, EachArgumentSetLaunchesAsTheManualSays) {
  // The rows fix the order rules: of two opposing or repeated options the last wins, so seeds 1
  // and 2 give 2, and a bad argument is refused even when --help follows it. Seeds run up to
  // 4294967295, the largest 32-bit value; one more is refused. For a bad seed, refused holds the
  // value and not the option, and it is empty when the value is missing.
  const CommandLineCase cases[] = {
      {{}, LaunchAction::Play, false, {}},
      {{"--fullscreen"}, LaunchAction::Play, true, {}},
      {{"--window"}, LaunchAction::Play, false, {}},
      {{"--window", "--fullscreen"}, LaunchAction::Play, true, {}},
      {{"--fullscreen", "--window"}, LaunchAction::Play, false, {}},
      {{"--help"}, LaunchAction::ShowHelp, false, {}},
      {{"-h"}, LaunchAction::ShowHelp, false, {}},
      {{"--fullscreen", "--help"}, LaunchAction::ShowHelp, false, {}},
      {{"--version"}, LaunchAction::ShowVersion, false, {}},
      {{"--fullscreen", "--bogus", "--help"}, LaunchAction::Refuse, false, "--bogus"},
      {{"--full"}, LaunchAction::Refuse, false, "--full"},
      {{"extra"}, LaunchAction::Refuse, false, "extra"},
      {{"--seed", "12345"}, LaunchAction::Play, false, {}, 12345U},
      {{"--seed=0", "--fullscreen"}, LaunchAction::Play, true, {}, 0U},
      {{"--seed", "4294967295"}, LaunchAction::Play, false, {}, 4294967295U},
      {{"--seed", "1", "--seed", "2"}, LaunchAction::Play, false, {}, 2U},
      {{"--seed", "4294967296"}, LaunchAction::Refuse, false, "4294967296"},
      {{"--seed", "-1"}, LaunchAction::Refuse, false, "-1"},
      {{"--seed=7x"}, LaunchAction::Refuse, false, "7x"},
      {{"--seed="}, LaunchAction::Refuse, false, ""},
      {{"--seed"}, LaunchAction::Refuse, false, ""},
      {{"--seed", "--fullscreen"}, LaunchAction::Refuse, false, "--fullscreen"},
  };
  for (const CommandLineCase& c : cases) {
    std::string shown;
    for (std::string_view arg : c.args) shown += " " + std::string(arg);
    // Names the failing row by its full command line, since every row shares the same checks.
    SCOPED_TRACE("murvello" + shown);
    const Launch launch = ReadCommandLine(c.args);
    EXPECT_EQ(launch.action, c.action);
    EXPECT_EQ(launch.fullscreen, c.fullscreen);
    EXPECT_EQ(launch.refused, c.refused);
    EXPECT_EQ(launch.seed, c.seed);
  }
}

}  // namespace
