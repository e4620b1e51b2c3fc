/*
 * Turns the parsed command line into an exit status: help, version and refusal return at once, and
 * only a play request reaches Play. Play opens the window, runs one frame, finishes the start-up,
 * reports what could not be loaded, then runs frames until RunFrame returns false and closes the
 * library.
 */
#include "shell/game_main.h"

#include <cstdio>

#include "platform/platform.h"
#include "present/asset_report.h"
#include "present/data_folder.h"
#include "shell/command_line.h"
#include "shell/game_loop.h"
#include "shell/shared_seed.h"

namespace {

constexpr int ExitCannotRun = 1;
constexpr int ExitUsage = 2;

int Play(const Launch& launch) {
  if (StartUpToTitle(launch.fullscreen) != 0) {
    std::fprintf(stderr, "murvello: cannot open the game window: %s\n", PlatformError());
    EndLibrary();
    return ExitCannotRun;
  }
  // Seeding comes before the first frame, so that no frame can draw random numbers ahead of the
  // seed.
  if (launch.seed) StartFromSeed(*launch.seed);
  // The title needs no sound and no text: it shows first.
  bool running = RunFrame();
  FinishStartUp();
  ReportDataFolder(stderr, "murvello");
  ReportFailedAssets(stderr, "murvello", WithoutFiles::GameGoesOn);
  ShowProblems(FailedAssetSummary(WithoutFiles::GameGoesOn).c_str());
  while (running) running = RunFrame();
  EndLibrary();
  return 0;
}

}  // namespace

int RunGame(std::span<const std::string_view> args) {
  const Launch launch = ReadCommandLine(args);
  switch (launch.action) {
    case LaunchAction::ShowHelp: PrintHelp(); return 0;
    case LaunchAction::ShowVersion: PrintVersion(); return 0;
    case LaunchAction::Refuse:
      // A string_view need not end in a zero, so each is printed with its length as the precision.
      std::fprintf(stderr, "murvello: %.*s '%.*s' (murvello --help lists the options)\n",
                   static_cast<int>(launch.reason.size()), launch.reason.data(),
                   static_cast<int>(launch.refused.size()), launch.refused.data());
      return ExitUsage;
    case LaunchAction::Play: break;
  }
  return Play(launch);
}
