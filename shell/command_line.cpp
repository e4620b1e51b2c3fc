#include "shell/command_line.h"

#include <cstdio>

Launch ReadCommandLine(std::span<const std::string_view> args) {
  Launch launch{LaunchAction::Play, false, {}};
  for (const std::string_view arg : args) {
    if (arg == "--help" || arg == "-h") return {LaunchAction::ShowHelp, false, {}};
    if (arg == "--version") return {LaunchAction::ShowVersion, false, {}};
    if (arg == "--fullscreen") {
      launch.fullscreen = true;
    } else if (arg == "--window") {
      launch.fullscreen = false;
    } else {
      return {LaunchAction::Refuse, false, arg};
    }
  }
  return launch;
}

void PrintHelp() {
  std::fputs(
      "usage: murvello [--fullscreen | --window]\n"
      "Police officers chase thieves on a 640 x 480 field while you watch.\n\n"
      "  --fullscreen   start on the whole screen\n"
      "  --window       start in a 640 x 480 window (the default)\n"
      "  --help         show this help and exit\n"
      "  --version      show the version and exit\n\n"
      "Keys: Enter (the keypad's too) chooses; the cursor keys move and change the\n"
      "counts on the setup screen; Esc leaves a chase or the setup screen for the\n"
      "title, and on the title ends the game; F11 or Alt+Enter switches between\n"
      "window and full screen.\n\n"
      "Exit status: 0 when the game was closed, 1 when it cannot run (no display),\n"
      "2 for a command line it does not understand.\n",
      stdout);
}

void PrintVersion() { std::printf("murvello %s\n", MURVELLO_VERSION); }
