// sweep in shards and merge: the parts put together are the sweep run in one
// go, byte for byte, whatever processor path ran each shard.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/run_lab.h"

namespace {

namespace fs = std::filesystem;

// Small enough for a unit test, with cells that end and cells that never do.
const std::vector<std::string> Sweep{"sweep",   "--officers", "1..4",         "--thieves", "1..5",
                                     "--seeds", "7..10",      "--max-frames", "5000"};
// The 4 x 5 = 20 combinations do not divide evenly by 3: shards 1 and 2 get 7 each and shard 3
// gets 6.
constexpr int Shards = 3;
constexpr const char* Paths[] = {"plain", "avx2", "avx512"};

class LabShards : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("murvello-shards-" + std::to_string(::getpid()));
    // The tests in one process share this name, so anything left under it goes before the folder
    // is made again.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The variable belongs to the whole test process and would otherwise carry over into later
    // tests. Here it is also cleared when a failed ASSERT ends a test early.
    unsetenv("MURVELLO_CPU");
    fs::remove_all(dir_);
  }

  std::string At(const std::string& name) const { return (dir_ / name).string(); }

  static std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  // The sweep in one process: what every merge must equal.
  void RunWhole() {
    const LabRun run = RunLab(With(Sweep, {"--jobs", "1", "--out", At("one.png"), "--csv", At("one.csv")}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  // Counts k from 1, as --shard does: 2 gives "--shard 2/3" and writes part-2.csv, over any
  // earlier one.
  LabRun RunShard(int k, const std::vector<std::string>& more = {}) {
    return RunLab(
        With(Sweep, With({"--shard", std::to_string(k) + "/" + std::to_string(Shards), "--csv", Part(k)}, more)));
  }

  std::string Part(int k) const { return At("part-" + std::to_string(k) + ".csv"); }

  // Passes the parts on in the order given, repeats included; tests rely on this to hand over
  // shuffled or doubled parts.
  LabRun Merge(const std::vector<std::string>& parts) {
    return RunLab(With(With({"merge"}, parts), {"--out", At("merged.png"), "--csv", At("merged.csv")}));
  }

  void ExpectMergedEqualsWhole() {
    EXPECT_EQ(Slurp("merged.csv"), Slurp("one.csv"));
    EXPECT_EQ(Slurp("merged.png"), Slurp("one.png"));
    // Slurp gives an empty string for a file it cannot open, so two missing pictures would compare
    // equal. This check rules that out.
    EXPECT_FALSE(Slurp("one.png").empty());
  }

  std::string Slurp(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

// Each shard on its own path, and the whole sweep on the plain one.
TEST_F(LabShards, MergedEqualTheWholeSweepOnEveryProcessorPath) {
  RunWhole();
  for (const char* path : Paths) {
    SCOPED_TRACE(path);
    // The last argument replaces the value of the round before. The parts and merged files are
    // overwritten each round, while the reference from RunWhole stays the same for all paths.
    setenv("MURVELLO_CPU", path, 1);
    for (int k = 1; k <= Shards; ++k) {
      const LabRun run = RunShard(k);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      // The lab says so and takes the best path there is.
      if (run.err.find("this processor cannot run it") != std::string::npos) std::printf("no %s here\n", path);
    }
    // Out of order on purpose: the merged rows must follow the combinations, not the order of the
    // arguments.
    const LabRun merged = Merge({Part(3), Part(1), Part(2)});
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    ExpectMergedEqualsWhole();
  }
}

TEST_F(LabShards, ShardsTakeEveryNthCombinationAndRecordTheWholeSweep) {
  ASSERT_EQ(RunShard(2).exitCode, 0);
  const std::vector<std::string> lines = Lines(Slurp("part-2.csv"));
  // Two heading lines, the 7 cells of shard 2 and the closing line.
  ASSERT_EQ(lines.size(), 2u + 7u + 1u);
  // The line records what defines the sweep and the shard; the --csv path that RunShard also
  // passes is not in it.
  EXPECT_EQ(lines[0], "# murvello-lab " MURVELLO_VERSION
                      " sweep --officers 1..4 --thieves 1..5 --seeds 7..10 --max-frames 5000 --shard 2/3");
  EXPECT_EQ(lines[1], "officers,thieves,chases,ended,medianLowFrame,medianHighFrame");
  // Combinations 1, 4, 7, ... counted from 0, officers-major.
  const char* cells[] = {"1,2,", "1,5,", "2,3,", "3,1,", "3,4,", "4,2,", "4,5,"};
  // Combination i has 1 + i / 5 officers and 1 + i % 5 thieves: number 7 is 2 officers and 3
  // thieves. Searching backwards from position 0 tests the start of the line alone, and the comma
  // ending each prefix keeps "1,2," from matching 1,20.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(lines[2 + k].rfind(cells[k], 0), 0u) << lines[2 + k];
  EXPECT_EQ(lines.back(), "# complete, 7 cells");
}

// Each fails with 1, says why, and writes neither output.
TEST_F(LabShards, MergeRefusesPartsThatAreNotOneWholeSweep) {
  RunWhole();
  for (int k = 1; k <= Shards; ++k) ASSERT_EQ(RunShard(k).exitCode, 0);
  // The same combinations and shard as part 3 but one seed fewer, so the recorded sweep is what
  // tells the two apart.
  ASSERT_EQ(RunLab({"sweep", "--officers", "1..4", "--thieves", "1..5", "--seeds", "7..9", "--max-frames", "5000",
                    "--shard", "3/3", "--csv", At("other.csv")})
                .exitCode,
            0);
  std::string incomplete = Slurp("part-3.csv");
  // The last # starts the closing line. All cells stay, each with its newline, and just the mark
  // of completeness is gone.
  incomplete.erase(incomplete.rfind('#'));
  std::ofstream(At("incomplete.csv")) << incomplete;

  struct Case {
    const char* what;
    std::vector<std::string> parts;
    std::vector<std::string> said;
  };
  // The counts follow from the split: shard 3 holds 6 combinations, from number 2 (1x3) to number
  // 17 (4x3), and shard 2 holds 7, the first being number 1 (1x2).
  const Case cases[] = {
      {"a shard missing",
       {Part(1), Part(2)},
       {"6 combinations (officers x thieves) in no part:", "\n  1x3 (shard 3/3)\n", "\n  4x3 (shard 3/3)"}},
      {"a shard twice",
       {Part(1), Part(2), Part(3), Part(2)},
       {"7 combinations (officers x thieves) in more than one part:", "\n  1x2 in " + Part(2) + ", " + Part(2)}},
      {"another sweep",
       {Part(1), Part(2), At("other.csv")},
       {"are of different sweeps", "--seeds 7..9", "--seeds 7..10"}},
      {"an incomplete part", {Part(1), Part(2), At("incomplete.csv")}, {"incomplete.csv is incomplete"}},
      {"the sweep's own CSV", {Part(1), Part(2), At("one.csv")}, {"one.csv:1: not a shard of a murvello-lab sweep"}},
      {"no such file", {Part(1), Part(2), At("nothing.csv")}, {"cannot read " + At("nothing.csv")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LabRun run = Merge(c.parts);
    EXPECT_EQ(run.exitCode, 1);
    for (const std::string& words : c.said) EXPECT_NE(run.err.find(words), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "merged.png"));
    EXPECT_FALSE(fs::exists(dir_ / "merged.csv"));
  }
  // Nothing left behind but the parts and the files made above.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 7);
}

// Tells whether a file was replaced by a new one, which its content cannot show: a shard run again
// writes the same bytes. Gives 0 if the file cannot be examined.
ino_t Inode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(LabShards, ResumeRunsOnlyTheShardsNotComplete) {
  RunWhole();
  for (int k = 1; k <= Shards; ++k) ASSERT_EQ(RunShard(k).exitCode, 0);
  fs::remove(Part(2));
  std::string cut = Slurp("part-3.csv");
  // Starting two from the end skips the final newline and finds the one before the last line,
  // which is kept. "a\nb\n" becomes "a\n": a line is missing, but none is cut.
  cut.erase(cut.rfind('\n', cut.size() - 2) + 1);
  std::ofstream(Part(3)) << cut;
  const ino_t untouched = Inode(Part(1));

  const LabRun first = RunShard(1, {"--resume"});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "shard 1/3 already complete in " + Part(1) + "\n");
  EXPECT_EQ(Inode(Part(1)), untouched);
  const LabRun second = RunShard(2, {"--resume"});
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.err.find("running shard 2/3: " + Part(2) + " is not there yet"), std::string::npos) << second.err;
  const LabRun third = RunShard(3, {"--resume"});
  EXPECT_EQ(third.exitCode, 0) << third.err;
  EXPECT_NE(third.err.find("running shard 3/3: " + Part(3) + " is incomplete"), std::string::npos) << third.err;

  ASSERT_EQ(Merge({Part(1), Part(2), Part(3)}).exitCode, 0);
  ExpectMergedEqualsWhole();
}

// A part copied from another machine that stopped half-way: whatever its
// last line reads, a line without its newline is no line written whole.
TEST_F(LabShards, APartCutOffMidLineIsNeverComplete) {
  RunWhole();
  for (int k = 1; k <= Shards; ++k) ASSERT_EQ(RunShard(k).exitCode, 0);
  const std::string whole = Slurp("part-3.csv");
  const std::size_t completeLine = whole.rfind('#');
  // The newline ending the last cell is at completeLine - 1, so the search starts before it and
  // finds the end of the line above; one further is the first byte of the last cell.
  const std::size_t lastCell = whole.rfind('\n', completeLine - 2) + 1;
  struct Case {
    const char* what;
    std::size_t keep;  // bytes of the part kept
  };
  const Case cases[] = {
      {"the last line without its newline", whole.size() - 1},
      {"the last line half there", completeLine + 5},
      // Short of its last characters a cell may still read as one.
      {"a cell cut off in its last number", completeLine - 2},
      {"a cell cut off after its first field", lastCell + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(Part(3), std::ios::binary | std::ios::trunc) << whole.substr(0, c.keep);
    // The cut line counts as a line too, so the number of lines is also the number of the one that
    // the message must name.
    const std::string line = std::to_string(Lines(whole.substr(0, c.keep)).size());
    const std::string why = Part(3) + " is incomplete (line " + line + " is cut off)";

    // Merge has to come first, while the part is still cut: the resumed run below writes it whole
    // again.
    const LabRun merged = Merge({Part(1), Part(2), Part(3)});
    EXPECT_EQ(merged.exitCode, 1);
    EXPECT_NE(merged.err.find(why), std::string::npos) << merged.err;
    EXPECT_FALSE(fs::exists(dir_ / "merged.png"));
    EXPECT_FALSE(fs::exists(dir_ / "merged.csv"));

    const LabRun resumed = RunShard(3, {"--resume"});
    EXPECT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_NE(resumed.err.find("running shard 3/3: " + why), std::string::npos) << resumed.err;
    EXPECT_EQ(Slurp("part-3.csv"), whole);
  }
  ASSERT_EQ(Merge({Part(1), Part(2), Part(3)}).exitCode, 0);
  ExpectMergedEqualsWhole();
}

// A sweep that would run for hours: only a check made before the first chase
// lets it fail at once. The limit is generous; it fails in milliseconds.
TEST_F(LabShards, OutputsAreCheckedBeforeTheFirstChase) {
  // 1000 chases on one job, each allowed as many frames as a 32-bit int can count.
  const std::vector<std::string> endless{"sweep",  "--officers",   "1",          "--thieves", "50", "--seeds",
                                         "0..999", "--max-frames", "2147483647", "--jobs",    "1"};
  // Used as an output path below, where a folder already has the name of the file to write.
  fs::create_directories(dir_ / "folder");
  struct Case {
    std::vector<std::string> outputs;
    std::string said;
  };
  const Case cases[] = {
      {{"--out", At("missing/s.png")}, "cannot write " + At("missing/s.png") + ": No such file or directory"},
      {{"--out", At("s.png"), "--csv", At("folder")}, "cannot write " + At("folder") + ": it is a folder"},
      {{"--out", At("s.png"), "--csv", At("missing/s.csv")}, "cannot write " + At("missing/s.csv")},
      {{"--shard", "1/1", "--csv", At("missing/part.csv")}, "cannot write " + At("missing/part.csv")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const auto start = std::chrono::steady_clock::now();
    const LabRun run = RunLab(With(endless, c.outputs));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
  // The picture checked first was not left behind, nor any unfinished file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
}

}  // namespace
