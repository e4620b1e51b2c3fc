// A lab command and the table of all of them. A new command lives in its own
// file, defines a Command and adds one line to the table in command_table.cpp.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

struct Command {
  std::string_view name;
  std::string_view summary;
  // Usage and every option, for --help.
  void (*printHelp)(std::FILE* out);
  // The arguments after the command's name. Returns the exit code; throws
  // UsageError for a bad command line.
  int (*run)(std::span<const std::string_view> args);
};

std::span<const Command* const> Commands();

extern const Command TraceCommand;
extern const Command ChaseCommand;
extern const Command StatsCommand;
extern const Command RenderCommand;
extern const Command ShotCommand;
extern const Command PlayCommand;
extern const Command SweepCommand;
extern const Command MergeCommand;
extern const Command DecodeCommand;
extern const Command DataCommand;
