// The game's command line, read in the GNU manner.
#pragma once

#include <span>
#include <string_view>

enum class LaunchAction { Play, ShowHelp, ShowVersion, Refuse };

struct Launch {
  LaunchAction action;
  bool fullscreen;           // for Play: the last of --fullscreen / --window wins
  std::string_view refused;  // for Refuse: the argument not understood
};

// The arguments after the program's name.
Launch ReadCommandLine(std::span<const std::string_view> args);

void PrintHelp();
void PrintVersion();
