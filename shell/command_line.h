// The game's command line, read in the GNU manner.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class LaunchAction { Play, ShowHelp, ShowVersion, Refuse };

struct Launch {
  LaunchAction action;
  bool fullscreen;                    // for Play: the last of --fullscreen / --window wins
  std::string_view refused;           // for Refuse: the argument not understood
  std::string_view reason;            // for Refuse: what is wrong with it
  std::optional<std::uint32_t> seed;  // for Play: where the random numbers start
};

// The arguments after the program's name.
Launch ReadCommandLine(std::span<const std::string_view> args);

void PrintHelp();
void PrintVersion();
