// The game in the browser: the desktop's start-up and frame loop, unchanged.
// For tests and demos the page may name a seed, a key script and a frame to
// stop at (seed=, script=, stop= in its address); the same script replays in
// `murvello-lab play`. Tests that press on the page as a user does name
// frames to hold before (hold=): the loop waits there until the page lets
// it go, so that their touches land before a known frame. With chases= in
// its address the page runs the chase checks of web/chase_checks.h instead
// of the game; with decodes= it hands the page the decode table of its data
// folder (tools/decode_table) and the deviations from the references beside
// the sounds.
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/key_script.h"
#include "platform/platform.h"
#include "present/asset_report.h"
#include "shell/game_loop.h"
#include "tools/decode_table/decode_table.h"
#include "web/chase_checks.h"

// clang-format off
EM_JS(int, murvello_replay_seed, (), { return Module.murvelloReplay.seed; });
EM_JS(int, murvello_replay_stop, (), { return Module.murvelloReplay.stop; });
EM_JS(int, murvello_replay_chases, (), { return Module.murvelloReplay.chases; });
EM_JS(int, murvello_replay_decodes, (), { return Module.murvelloReplay.decodes; });
EM_JS(void, murvello_decodes_done, (const char* table), { Module.murvelloDecodesDone(UTF8ToString(table)); });
EM_JS(int, murvello_replay_script_bytes, (), { return lengthBytesUTF8(Module.murvelloReplay.script); });
EM_JS(void, murvello_replay_script, (char* out, int room), { stringToUTF8(Module.murvelloReplay.script, out, room); });
EM_JS(int, murvello_replay_held, (int frame), { return Module.murvelloReplayHeld(frame) ? 1 : 0; });
EM_JS(void, murvello_game_ended, (const char* soundLog), { Module.murvelloGameEnded(soundLog); });
// clang-format on

namespace {

constexpr int NoValue = -1;
constexpr const char* SoundLogPath = "sounds.txt";
constexpr const char* ReferenceExtension = ".reference";
constexpr int HeldPollMs = 5;

platform::KeyScript PageScript() {
  std::string text(static_cast<std::size_t>(murvello_replay_script_bytes()) + 1, '\0');
  murvello_replay_script(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  std::string error;
  auto script = platform::ParseKeyScript(text, error);
  if (!script) std::fprintf(stderr, "murvello: key script ignored: %s\n", error.c_str());
  return script ? std::move(*script) : platform::KeyScript{};
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The decode table of data/, and how far each sound with a reference beside
// it (NAME.reference, its decode on Linux) lies from it.
void RunDecodeChecks() {
  const std::filesystem::path data("data");
  std::string table = DecodeTable({&data, 1});
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().extension() != ReferenceExtension) continue;
    const std::filesystem::path sound = entry.path().parent_path() / entry.path().stem();
    table += DeviationLine(sound.filename().string(), FileBytes(sound), FileBytes(entry.path()));
  }
  murvello_decodes_done(table.c_str());
}

}  // namespace

int main() {
  const platform::KeyScript script = PageScript();
  const int seed = murvello_replay_seed();
  const int stop = murvello_replay_stop();
  if (murvello_replay_chases() != 0) {
    RunChaseChecks(static_cast<std::uint32_t>(seed));
    return 0;
  }
  if (murvello_replay_decodes() != 0) {
    RunDecodeChecks();
    return 0;
  }
  if (StartUpToTitle() != 0) {
    std::fprintf(stderr, "murvello: cannot start: %s\n", PlatformError());
    return 1;
  }
  // As `murvello-lab play` does: the seed replaces the clock's before any draw.
  if (seed != NoValue) SeedRandom(static_cast<std::uint32_t>(seed));
  for (int frame = 0; stop == NoValue || frame <= stop; ++frame) {
    while (murvello_replay_held(frame) != 0) emscripten_sleep(HeldPollMs);
    platform::ApplyKeyScript(script, frame);
    if (!RunFrame(TitleEscape::Ignored)) break;
    // The page fetches the sounds and the glyphs once the title shows.
    if (frame == 0) {
      FinishStartUp();
      ReportFailedAssets(stderr, "murvello", WithoutFiles::GameGoesOn);
    }
  }
  WriteSoundLog(SoundLogPath);
  murvello_game_ended(SoundLogPath);
  EndLibrary();
  return 0;
}
