// The game as its command line asks, from the arguments after the program's
// name: the help, the version, a refusal, or play until the game ends.
// Returns the exit status.
#pragma once

#include <span>
#include <string_view>

int RunGame(std::span<const std::string_view> args);
