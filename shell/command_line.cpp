/*
 * Reads the arguments from left to right into a Launch, which tells the caller what to do; the
 * reading itself prints nothing. Help, version and a refusal end it at once, so later arguments
 * are not looked at, while for the play options the last one given wins. The refused text is a
 * view into the caller's arguments, which must outlive the Launch.
 */
#include "shell/command_line.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view SeedOption = "--seed";

// 0..4294967295 in decimal, nothing else.
std::optional<std::uint32_t> ReadSeed(std::string_view text) {
  std::uint32_t seed = 0;
  // from_chars skips no spaces and accepts no sign for an unsigned type. "12x" stops before the
  // end of the text, and 4294967296 is out of range, so both are refused.
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || status != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

constexpr std::string_view UnknownOption = "unknown option";
constexpr std::string_view BadSeed = "--seed needs a number from 0 to 4294967295, not";

Launch Refuse(std::string_view arg, std::string_view reason) {
  return {LaunchAction::Refuse, false, arg, reason, std::nullopt};
}

}  // namespace

Launch ReadCommandLine(std::span<const std::string_view> args) {
  Launch launch{LaunchAction::Play, false, {}, {}, std::nullopt};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A new Launch is returned here, so options read earlier are dropped.
    if (arg == "--help" || arg == "-h") return {LaunchAction::ShowHelp, false, {}, {}, std::nullopt};
    if (arg == "--version") return {LaunchAction::ShowVersion, false, {}, {}, std::nullopt};
    if (arg == "--fullscreen") {
      launch.fullscreen = true;
    } else if (arg == "--window") {
      launch.fullscreen = false;
    } else if (arg == SeedOption || arg.starts_with("--seed=")) {
      const bool joined = arg != SeedOption;
      // A bare --seed at the end has no value to name, so the refused text stays empty.
      if (!joined && i + 1 == args.size()) return Refuse({}, BadSeed);
      // "--seed=42" loses its first 7 characters and leaves "42". The separate form takes the next
      // argument whatever it looks like and moves i past it, so "--seed --window" is refused with
      // "--window" as the bad number.
      const std::string_view value = joined ? arg.substr(SeedOption.size() + 1) : args[++i];
      launch.seed = ReadSeed(value);
      if (!launch.seed) return Refuse(value, BadSeed);
    } else {
      return Refuse(arg, UnknownOption);
    }
  }
  return launch;
}

void PrintHelp() {
  std::fputs(
      "usage: murvello [--fullscreen | --window] [--seed N]\n"
      "Police officers chase thieves on a 640 x 480 field while you watch.\n\n"
      "  --fullscreen   start on the whole screen\n"
      "  --window       start in a 640 x 480 window (the default)\n"
      "  --seed N       start the random numbers from N (0 to 4294967295): the\n"
      "                 first chase with the same counts is the same chase, and its\n"
      "                 result names the seed in the window's title\n"
      "  --help         show this help and exit\n"
      "  --version      show the version and exit\n\n"
      "Keys: Enter (the keypad's too) chooses; the cursor keys move and change the\n"
      "counts on the setup screen; Esc leaves a chase or the setup screen for the\n"
      "title, and on the title ends the game; F11 or Alt+Enter switches between\n"
      "window and full screen.\n"
      "In a chase: P or Space pauses and goes on; F or Tab runs it at x1, x2, x4, x8\n"
      "in turn (back to x1 for the result).\n"
      "A game controller works too: A or Start is Enter, B or Back is Esc, the\n"
      "D-pad and the left stick are the cursor keys, Y pauses, the right shoulder\n"
      "button speeds up.\n\n"
      "Exit status: 0 when the game was closed, 1 when it cannot run (no display,\n"
      "or the display went away), 2 for a command line it does not understand.\n",
      stdout);
}

void PrintVersion() { std::printf("murvello %s\n", MURVELLO_VERSION); }
