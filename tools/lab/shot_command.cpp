// shot: the README's screenshots of the title, setup, chase and result
// screens, taken from the real frame loop driven with scripted keys.
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/headless.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "shell/start_keys.h"
#include "sim/chase_state.h"
#include "tools/lab/command.h"
#include "tools/lab/lab_data.h"
#include "tools/lab/library_end.h"
#include "tools/lab/options.h"
#include "tools/lab/output_file.h"
#include "tools/lab/output_files.h"

namespace {

constexpr std::string_view Valued[] = {"--out"};
// A lively field: most thieves still free a few seconds into the hunt.
constexpr std::uint32_t ShotSeed = 7;
constexpr int ShotOfficers = 8;
constexpr int ShotThieves = 30;
constexpr int HuntFrame = 420;
// The result's texts are fully faded in 128 frames after the last capture.
constexpr int ResultShown = 140;

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab shot --out DIR\n"
      "  Plays the game headless with scripted keys and writes the screenshots\n"
      "  title.png, setup.png, chase.png and result.png into DIR. Needs the data/\n"
      "  folder that the game reads.\n"
      "  --out DIR      folder for the screenshots, made if missing\n",
      out);
}

void Frames(int count, int keyDown = -1) {
  for (int i = 0; i < count; ++i) {
    if (keyDown >= 0) SetHeadlessKey(keyDown, true);
    RunFrame();
    if (keyDown >= 0) SetHeadlessKey(keyDown, false);
  }
}

void Press(int code) {
  PressKey(code, [](int held) { Frames(1, held); });
}

// Each picture goes under its own name beside the target; all four take
// their names together at the end, so a run that fails midway leaves the
// screenshots there before as they were.
void Save(PendingFile& picture) {
  errno = 0;
  if (!SavePresentedFrame(picture.WorkPath().c_str())) throw CannotWrite(picture.Path());
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued);
  if (!options.Has("--out")) throw UsageError("shot needs --out DIR");
  const std::string dir(options.Value("--out"));

  UseHeadless();
  StartUp();
  const LibraryEnd ends;
  RequireAllAssets();
  MakeOutFolder(dir);
  auto in = [&](const char* name) { return PathIn(dir, name); };
  PendingFile title(in("title.png")), setup(in("setup.png")), hunt(in("chase.png")), result(in("result.png"));
  Frames(1);
  Save(title);

  chase.officerCount = ShotOfficers;
  chase.thiefCount = ShotThieves;
  SeedRandom(ShotSeed);  // nothing draws before the chase starts
  const std::span<const int> keys(StartChaseKeys);
  Press(keys.front());
  Frames(31);  // past the title frame, on the wide cursor
  Save(setup);
  for (const int code : keys.subspan(1)) Press(code);
  while (screen == Screen::Chase && chase.chaseFrame <= HuntFrame) Frames(1);
  Save(hunt);

  while (screen == Screen::Chase && chase.chaseFrame < HourOfFrames &&
         (chase.allCaughtFrame == 0 || chase.chaseFrame <= chase.allCaughtFrame + ResultShown)) {
    Frames(1);
  }
  Save(result);
  for (PendingFile* picture : {&title, &setup, &hunt, &result}) picture->Commit();
  std::printf("screenshots written to %s\n", dir.c_str());
  return 0;
}

}  // namespace

const Command ShotCommand{"shot", "the README's screenshots of every screen", PrintHelp, Run};
