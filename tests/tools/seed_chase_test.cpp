// `murvello --seed N`: the game from its own command line on, headless,
// started into a chase with given counts by keys as a player presses them,
// plays frame for frame the chase that `murvello-lab trace --seed N` prints,
// with the captures and the end that `murvello-lab chase --seed N` prints.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.h"
#include "platform/key_script.h"
#include "shell/game_main.h"
#include "shell/game_state.h"
#include "tests/tools/run_lab.h"

namespace {

struct SeedCase {
  std::uint32_t seed;
  int officers;
  int thieves;
};

void PrintTo(const SeedCase& c, std::ostream* out) {
  *out << "seed " << c.seed << ", " << c.officers << " officer(s), " << c.thieves << " thief(s)";
}

// The first seed and counts are the window test's; the last seed is the largest.
const SeedCase Cases[] = {{7, 3, 20}, {1, 10, 3}, {42, 1, 1}, {4294967295, 50, 50}};

// The title takes keys from here on, as in the page's key script.
constexpr int FirstKeyFrame = 30;
// Frames the game may run beyond the keys and the lab's chase before it fails.
constexpr int SpareFrames = 600;
// Nine significant digits read back as the same single-precision value.
constexpr int FloatDigits = 9;

// One press as a player makes it: held over two frames, let go in the third.
// `frame` is where the next press starts.
void Press(std::string& script, int& frame, std::string_view key) {
  script += std::to_string(frame) + " " + std::string(key) + " down\n";
  script += std::to_string(frame + 2) + " " + std::string(key) + " up\n";
  frame += 3;
}

void PressTimes(std::string& script, int& frame, int times, std::string_view up, std::string_view down) {
  for (int i = 0; i < times; ++i) Press(script, frame, up);
  for (int i = 0; i > times; --i) Press(script, frame, down);
}

struct KeyScriptText {
  std::string text;
  int endFrame;  // the frame after its last key
};

// Enter on the title; the officers' and thieves' counts from those at the
// program's start; Down onto the decide line and Enter.
KeyScriptText StartChaseScript(const SeedCase& c) {
  std::string script;
  int frame = FirstKeyFrame;
  Press(script, frame, "enter");
  PressTimes(script, frame, c.officers - StartOfficerCount, "right", "left");
  Press(script, frame, "down");
  PressTimes(script, frame, c.thieves - StartThiefCount, "right", "left");
  Press(script, frame, "down");
  Press(script, frame, "enter");
  return {script, frame};
}

void AppendNumber(std::string& line, float value) {
  char text[32];
  line.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, FloatDigits).ptr);
}

std::string AgentLine(int frame, char kind, int index, int state, const Motion& m) {
  std::string line = std::to_string(frame) + ',' + kind + ',' + std::to_string(index) + ',' + std::to_string(state);
  for (const float value : {m.x, m.y, m.vx, m.vy, m.heading, m.topSpeed}) {
    line += ',';
    AppendNumber(line, value);
  }
  return line;
}

// What the game showed of its chase, in the lab's words.
struct GameChase {
  std::vector<std::string> trace;     // as `murvello-lab trace` prints it, without its header
  std::vector<std::string> captures;  // as `murvello-lab chase` prints them, and the end
};

// The chase frame just run: every agent, and its captures; the end once no thief is free.
void RecordChaseFrame(GameChase& game) {
  const int frame = chase.chaseFrame;
  for (int i = 0; i < chase.thiefCount; ++i) {
    game.trace.push_back(AgentLine(frame, 'T', i, chase.thieves[i].caught, chase.thieves[i].motion));
  }
  for (int j = 0; j < chase.officerCount; ++j) {
    game.trace.push_back(AgentLine(frame, 'O', j, chase.officers[j].target, chase.officers[j].motion));
  }
  for (int k = 0; k < chase.latestCaptureCount; ++k) {
    const CaptureRecord& capture = chase.latestCaptures[k];
    game.captures.push_back("capture frame " + std::to_string(frame) + " officer " + std::to_string(capture.officer) +
                            " thief " + std::to_string(capture.thief) + " sound " + std::to_string(capture.crashSound));
  }
  if (chase.allCaughtFrame != 0) game.captures.push_back("allCaughtFrame " + std::to_string(chase.allCaughtFrame));
}

// The game as `murvello --seed N` runs it, headless, with the case's keys,
// until its chase ends, or `chaseFrames` and SpareFrames after the keys.
GameChase PlayGame(const SeedCase& c, int chaseFrames) {
  const KeyScriptText keys = StartChaseScript(c);
  const int frameLimit = keys.endFrame + chaseFrames + SpareFrames;
  std::string error;
  const auto script = platform::ParseKeyScript(keys.text, error);
  EXPECT_TRUE(script.has_value()) << error;
  GameChase game;
  bool ended = false;
  ResetGame();
  UseHeadless();
  OnHeadlessFrame([&] {
    if (screen == Screen::Chase && !ended) {
      RecordChaseFrame(game);
      ended = chase.allCaughtFrame != 0;
    }
    if (ended || PresentedFrames() >= frameLimit) RequestQuit();
    // The keys of the next frame, whose number is the count of frames shown.
    if (script) platform::ApplyKeyScript(*script, PresentedFrames());
  });
  const std::string seed = std::to_string(c.seed);
  const std::string_view args[] = {"--seed", seed};
  EXPECT_EQ(RunGame(args), 0);
  OnHeadlessFrame({});
  EXPECT_TRUE(ended) << "the game's chase did not end within " << frameLimit << " frames";
  return game;
}

std::vector<std::string> LabArgs(std::string_view command, const SeedCase& c) {
  return {std::string(command),       "--seed",    std::to_string(c.seed),   "--officers",
          std::to_string(c.officers), "--thieves", std::to_string(c.thieves)};
}

std::vector<std::string> LabCaptures(const SeedCase& c) {
  const LabRun run = RunLab(LabArgs("chase", c));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> captures;
  for (const std::string& line : Lines(run.out)) {
    if (line.starts_with("capture ") || line.starts_with("allCaughtFrame ")) captures.push_back(line);
  }
  return captures;
}

// The frame of the last capture, from the line that ends the captures; 0 without it.
int AllCaughtFrame(const std::vector<std::string>& captures) {
  constexpr std::string_view Label = "allCaughtFrame ";
  if (captures.empty() || !captures.back().starts_with(Label)) return 0;
  return std::stoi(captures.back().substr(Label.size()));
}

std::vector<std::string> LabTrace(const SeedCase& c, int frames) {
  std::vector<std::string> args = LabArgs("trace", c);
  args.insert(args.end(), {"--frames", std::to_string(frames)});
  const LabRun run = RunLab(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> trace = Lines(run.out);
  if (!trace.empty()) trace.erase(trace.begin());  // the header
  return trace;
}

// The first line where the two differ, or that one has lines the other lacks.
std::string FirstDifference(const std::vector<std::string>& game, const std::vector<std::string>& lab) {
  for (std::size_t i = 0; i < game.size() && i < lab.size(); ++i) {
    if (game[i] != lab[i]) return "line " + std::to_string(i + 1) + ": game " + game[i] + ", lab " + lab[i];
  }
  return game.size() == lab.size()
             ? ""
             : "the game has " + std::to_string(game.size()) + " lines, the lab " + std::to_string(lab.size());
}

class SeedChase : public testing::TestWithParam<SeedCase> {};

TEST_P(SeedChase, TheGamePlaysTheLabsChaseFrameForFrame) {
  const SeedCase& c = GetParam();
  const std::vector<std::string> labCaptures = LabCaptures(c);
  const int allCaughtFrame = AllCaughtFrame(labCaptures);
  ASSERT_GT(allCaughtFrame, 0) << "the lab's chase did not end";
  const GameChase game = PlayGame(c, allCaughtFrame);
  EXPECT_EQ(FirstDifference(game.captures, labCaptures), "");
  EXPECT_EQ(FirstDifference(game.trace, LabTrace(c, allCaughtFrame + 1)), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedChase, testing::ValuesIn(Cases), [](const auto& test) {
  const SeedCase& c = test.param;
  return "seed" + std::to_string(c.seed) + "_" + std::to_string(c.officers) + "x" + std::to_string(c.thieves);
});

}  // namespace
