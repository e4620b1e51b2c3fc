// render: the chase screen of one chase, frame by frame, as pictures.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "platform/headless.h"
#include "platform/path_text.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "sim/chase_state.h"
#include "sim/placement.h"
#include "tools/lab/agent_counts.h"
#include "tools/lab/apng_writer.h"
#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/lab_chase.h"
#include "tools/lab/lab_data.h"
#include "tools/lab/library_end.h"
#include "tools/lab/output_files.h"
#include "tools/lab/progress.h"

namespace {

constexpr std::string_view Valued[] = {"--seed",       OfficersOption, ThievesOption, "--every",
                                       "--max-frames", "--out",        "--apng"};
constexpr int FramesPerSecond = 60;
// Six digits hold every frame of an hour-long chase.
constexpr const char* FrameName = "frame-%06d.png";

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab render --seed S [--officers N] [--thieves M] [--every K]\n"
      "                    [--max-frames F] (--out DIR | --apng FILE | both)\n"
      "  Plays one chase on the game's own chase screen, headless, from its first\n"
      "  frame to the frame in which the title returns, and writes every K-th frame\n"
      "  as a picture: as DIR/frame-NNNNNN.png (NNNNNN the chase frame) and/or as one\n"
      "  animated PNG that a browser plays at the game's speed. Needs the data/\n"
      "  folder that the game reads.\n"
      "  --seed S       the generator's seed, 0..4294967295\n",
      out);
  PrintAgentCountHelp(out);
  std::fprintf(out,
               "  --every K      keep every K-th frame, 1..3600 (default 1)\n"
               "  --max-frames F stop after F frames, 1..2147483647 (default %d, one hour)\n"
               "  --out DIR      folder for the PNG frames, made if missing\n"
               "  --apng FILE    the animated PNG to write\n",
               DefaultMaxFrames);
}

// An option not given becomes nullopt, which lets Run decide by presence which outputs to make.
std::optional<std::string> Path(const Options& options, std::string_view name) {
  if (!options.Has(name)) return std::nullopt;
  return std::string(options.Value(name));
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued);
  const std::uint32_t seed = options.Seed("--seed");
  const AgentCounts counts = ReadAgentCounts(options);
  const int every = options.Int("--every", 1, 3600, 1);
  const int maxFrames = options.Int("--max-frames", 1, std::numeric_limits<int>::max(), DefaultMaxFrames);
  const std::optional<std::string> outDir = Path(options, "--out");
  const std::optional<std::string> apngPath = Path(options, "--apng");
  if (!outDir && !apngPath) throw UsageError("render needs --out DIR or --apng FILE");

  UseHeadless();
  StartUp();
  const LibraryEnd ends;
  // Comes before MakeOutFolder, so that a throw here leaves no new folder behind.
  RequireAllAssets();
  // Remembers whether this run made the folder, because the clean-up below must not remove one
  // that was there before.
  const bool madeOutDir = outDir && MakeOutFolder(*outDir);
  std::optional<ApngWriter> apng;
  try {
    // Each kept picture stands for `every` frames of play, so the writer needs both numbers to
    // keep the game's speed: with --every 3 a picture covers 3/60 = 0.05 s.
    if (apngPath) apng.emplace(*apngPath, ScreenWidth, ScreenHeight, every, FramesPerSecond);
  } catch (const std::exception&) {
    // Nothing written: the folder made for the frames goes too.
    if (madeOutDir) std::filesystem::remove(platform::PathFromUtf8(*outDir));
    throw;
  }
  StartGameChase({seed, counts.officers, counts.thieves});
  // Goes straight to the chase without the title or any keys. The loop below runs for as long as
  // this value stays.
  screen = Screen::Chase;

  // The total is the frame limit, since the chase's length is not known beforehand. A chase that
  // ends early stops the bar short, and the time left is that to the limit.
  ProgressBar progress(static_cast<std::uint64_t>(maxFrames));
  int frame = 0;
  // The screen is tested between frames, so the frame in which the chase gives way to another
  // screen is still run and can still be kept. Afterwards `frame` is the number of frames run, not
  // the number of the last one.
  for (; frame < maxFrames && screen == Screen::Chase; ++frame) {
    RunFrame();
    progress.Update(static_cast<std::uint64_t>(frame) + 1);
    // Frame 0 is kept whatever the interval: ten frames with --every 3 keep 0, 3, 6 and 9. File
    // names carry these chase frames and so have gaps.
    if (frame % every != 0) continue;
    if (outDir) {
      char name[32];
      // A frame number may pass six digits under a large --max-frames; ten digits still make only
      // 21 characters with the terminator, well within the buffer.
      std::snprintf(name, sizeof name, FrameName, frame);
      const std::string path = PathIn(*outDir, name);
      errno = 0;
      if (!SavePresentedFrame(path.c_str())) throw CannotWrite(path);
    }
    if (apng) apng->AddFrame(PresentedFrame());
  }
  // Called once, after the last picture has been added.
  if (apng) apng->Finish();
  // The temporary strings last until printf returns, so the pointers taken from them stay valid.
  // The closing note appears when the frame limit, not the end of the chase, stopped the loop.
  std::printf("rendered %s, kept %s%s\n", Frames(frame).c_str(),
              every == 1 ? "every one" : ("one in " + std::to_string(every)).c_str(),
              screen == Screen::Chase ? " (the chase had not ended)" : "");
  return 0;
}

}  // namespace

const Command RenderCommand{"render", "the chase screen of one chase as PNG frames or an animated PNG", PrintHelp, Run};
