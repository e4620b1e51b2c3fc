// play: the whole game headless from its first frame, driven by a key script
// (the web page replays the same script), writing one frame and the sounds.
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/file_bytes.h"
#include "platform/headless.h"
#include "platform/key_script.h"
#include "present/data_folder.h"
#include "shell/game_loop.h"
#include "sim/chase_state.h"
#include "tools/lab/command.h"
#include "tools/lab/library_end.h"
#include "tools/lab/options.h"
#include "tools/lab/output_file.h"
#include "tools/lab/output_files.h"

namespace {

constexpr std::string_view Valued[] = {"--seed", "--script", "--frame", "--out", "--sounds"};

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "murvello-lab play --seed S [--script FILE] --frame F --out FILE [--sounds FILE]\n"
               "  Plays the game headless from start-up, with the keys of a key script, up\n"
               "  to frame F (frames count from 0), and writes that frame as a PNG. The\n"
               "  web page replays the same script (index.html?seed=S&script=FILE&stop=F).\n"
               "  Needs the data/ folder that the game reads.\n"
               "  --seed S       the generator's seed, 0..4294967295, set after start-up\n"
               "  --script FILE  one key event a line: FRAME KEY down|up, KEY one of enter,\n"
               "                 escape, up, down, left, right, f11, p, space, f, tab;\n"
               "                 # starts a comment\n"
               "  --frame F      the frame to write, 0..%d\n"
               "  --out FILE     the PNG to write\n"
               "  --sounds FILE  every sound start and stop: FRAME start HANDLE MODE VOICE,\n"
               "                 FRAME stop HANDLE\n",
               HourOfFrames);
}

// Without --script this is an empty script. A file that cannot be read or parsed counts as a usage
// error, raised before any output is opened or the game started.
platform::KeyScript ReadScript(const Options& options) {
  if (!options.Has("--script")) return {};
  const std::string path(options.Value("--script"));
  const auto bytes = platform::ReadFileBytes(path.c_str());
  if (!bytes) throw UsageError("cannot read the key script " + path + ": " + bytes.failure());
  std::string error;
  auto script =
      platform::ParseKeyScript(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
  if (!script) throw UsageError(path + ": " + error);
  return std::move(*script);
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued);
  if (!options.Has("--seed") || !options.Has("--frame") || !options.Has("--out")) {
    throw UsageError("play needs --seed S, --frame F and --out FILE");
  }
  const std::uint32_t seed = options.Seed("--seed");
  const int lastFrame = options.Int("--frame", 0, HourOfFrames);
  const platform::KeyScript script = ReadScript(options);
  // Both work files are made before start-up, so a path that takes no file fails before a frame is
  // played. If the second one throws, the destructor of the first removes its work file.
  PendingFile out{std::string(options.Value("--out"))};
  std::optional<PendingFile> sounds;
  if (options.Has("--sounds")) sounds.emplace(std::string(options.Value("--sounds")));

  UseHeadless();
  StartUp();
  const LibraryEnd ends;
  ReportDataFolder(stderr, "murvello-lab");
  // Seeded between StartUp and frame 0, so the frames begin from the given seed whatever start-up
  // drew from the generator.
  SeedRandom(seed);
  // The last frame is included: --frame 0 runs one frame and --frame 10 runs eleven. The keys of a
  // frame are applied before it runs, so that it sees them, and the picture saved afterwards is
  // the one the last pass presented.
  for (int frame = 0; frame <= lastFrame; ++frame) {
    platform::ApplyKeyScript(script, frame);
    RunFrame();
  }
  // Cleared so that CannotWrite does not report a stale reason left by an earlier call that had
  // nothing to do with this write.
  errno = 0;
  if (!SavePresentedFrame(out.WorkPath().c_str())) throw CannotWrite(out.Path());
  errno = 0;
  if (sounds && !WriteSoundLog(sounds->WorkPath().c_str())) throw CannotWrite(sounds->Path());
  // Neither file takes its name until both are written: a failed sound log also leaves an earlier
  // picture as it was.
  out.Commit();
  if (sounds) sounds->Commit();
  return 0;
}

}  // namespace

const Command PlayCommand{"play", "the whole game from start-up with scripted keys, one frame out", PrintHelp, Run};
