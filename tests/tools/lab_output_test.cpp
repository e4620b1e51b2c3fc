/*
 * Runs the lab's trace, chase and stats commands through RunLab and checks the exit code, standard
 * output and error text that come back in a LabRun. The first tests take single lines and figures
 * apart, and cross-check commands against each other: the CSV of stats against chase, the summary
 * of stats against its own CSV. The last two turn to failure: standard output that is full, then
 * output paths and folders that cannot be used. A test checks the exit code before it reads lines
 * by index, as those positions hold for a successful run.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/chase_time.h"
#include "tests/tools/run_lab.h"

namespace {

constexpr double FramesPerSecond = 60;

TEST(LabTrace, SameArgumentsGiveByteIdenticalOutput) {
  const std::vector<std::string> args{"trace", "--seed", "7", "--officers", "5", "--thieves", "10", "--frames", "400"};
  const LabRun first = RunLab(args);
  const LabRun second = RunLab(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(first.out, second.out);

  const std::vector<std::string> lines = Lines(first.out);
  // One header, then a line per character and frame: 5 officers and 10 thieves make 15 lines a
  // frame, 6000 for 400 frames.
  ASSERT_EQ(lines.size(), 1u + 400u * 15u);
  EXPECT_EQ(lines[0], "frame,kind,index,state,x,y,vx,vy,heading,topSpeed");
  // Thief 0 of frame 0 comes right after the header and officer 4 of frame 399 comes last, so
  // frames and indexes both count from 0. The six numbers at the end are x to topSpeed.
  const std::regex thief(R"(0,T,0,[01](,-?[0-9.e+-]+){6})");
  const std::regex officer(R"(399,O,4,-?[0-9]+(,-?[0-9.e+-]+){6})");
  EXPECT_TRUE(std::regex_match(lines[1], thief)) << lines[1];
  EXPECT_TRUE(std::regex_match(lines.back(), officer)) << lines.back();
}

TEST(LabTrace, AnotherSeedGivesAnotherChase) {
  const LabRun a = RunLab({"trace", "--seed", "7", "--frames", "5"});
  const LabRun b = RunLab({"trace", "--seed", "8", "--frames", "5"});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  EXPECT_NE(a.out, b.out);
}

// Captures are listed in frame order, each thief once, the last one at
// allCaughtFrame; the time is what the result screen would show.
TEST(LabChase, ReportsEveryCaptureAndTheResultTime) {
  const LabRun run = RunLab({"chase", "--seed", "1", "--officers", "6", "--thieves", "12"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u + 12u + 2u) << run.out;
  EXPECT_EQ(lines[0], "seed 1, 6 officers, 12 thieves");

  const std::regex capture(R"(capture frame (\d+) officer (\d+) thief (\d+) sound ([0-3]))");
  std::set<int> thieves;
  int lastFrame = 0;
  for (std::size_t k = 1; k <= 12; ++k) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[k], match, capture)) << lines[k];
    const int frame = std::stoi(match[1]);
    // No capture may come before frame 210, nor before the one listed above it. Two captures in
    // the same frame are allowed.
    EXPECT_GE(frame, std::max(lastFrame, 210));
    EXPECT_LT(std::stoi(match[2]), 6);
    thieves.insert(std::stoi(match[3]));
    lastFrame = frame;
  }
  // The set drops repeats, so 12 entries from 12 capture lines mean that no thief was listed
  // twice.
  EXPECT_EQ(thieves.size(), 12u);
  EXPECT_EQ(lines[13], "allCaughtFrame " + std::to_string(lastFrame));
  // The clock starts at frame 240 and runs 60 frames a second, 3600 a minute. With the last
  // capture at frame 4000, t is 3760: 1 minute and 62 % 60 = 2 seconds, shown as "time 1:02".
  const int t = lastFrame - 240;
  char time[32];
  std::snprintf(time, sizeof time, "time %d:%02d", t / 3600, (t / 60) % 60);
  EXPECT_EQ(lines[14], time);
}

// A chase cut off by --max-frames is a result, not an error, so the exit code stays 0. No
// --thieves is given: the 20 in the message is the default.
TEST(LabChase, SaysPlainlyWhenTheChaseDidNotEnd) {
  const LabRun run = RunLab({"chase", "--seed", "1", "--max-frames", "300"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(
      std::regex_match(lines.back(), std::regex(R"(not ended within 300 frames: \d+ of 20 thieves still free)")))
      << lines.back();
}

TEST(LabStats, CsvGivesOneLinePerSeedAgreeingWithChaseWhateverTheJobs) {
  const std::vector<std::string> base{"stats", "--seeds", "1..6", "--officers", "6", "--thieves", "12", "--csv"};
  std::vector<std::string> oneJob = base;
  oneJob.insert(oneJob.end(), {"--jobs", "1"});
  std::vector<std::string> twoJobs = base;
  twoJobs.insert(twoJobs.end(), {"--jobs", "2"});
  const LabRun serial = RunLab(oneJob);
  const LabRun parallel = RunLab(twoJobs);
  ASSERT_EQ(serial.exitCode, 0) << serial.err;
  ASSERT_EQ(parallel.exitCode, 0) << parallel.err;
  // The number of jobs must change neither the figures nor the order of the lines, which stay in
  // seed order.
  EXPECT_EQ(serial.out, parallel.out);

  const std::vector<std::string> lines = Lines(serial.out);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "seed,allCaughtFrame,captures");
  for (int seed = 1; seed <= 6; ++seed) {
    EXPECT_TRUE(std::regex_match(lines[seed], std::regex(std::to_string(seed) + R"(,(-1|\d+),\d+)"))) << lines[seed];
  }
  const LabRun chase = RunLab({"chase", "--seed", "1", "--officers", "6", "--thieves", "12"});
  ASSERT_EQ(chase.exitCode, 0) << chase.err;
  const std::string caughtFrame = Lines(chase.out)[13].substr(std::string("allCaughtFrame ").size());
  EXPECT_EQ(lines[1], "1," + caughtFrame + ",12");
}

TEST(LabStats, SummaryNamesTheChasesThatDidNotEnd) {
  const LabRun run = RunLab({"stats", "--seeds", "10..13", "--max-frames", "300"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 3u) << run.out;
  // Both ends of the seed range count, so 10..13 is four chases. The 3 officers and 20 thieves are
  // defaults, as the command names neither.
  EXPECT_EQ(lines[0], "seeds 10..13: 4 chases, 3 officers, 20 thieves, at most 300 frames each");
  EXPECT_EQ(lines[1], "ended 0 of 4");
  EXPECT_EQ(lines[2], "not ended within 300 frames: seeds 10 11 12 13");
  EXPECT_EQ(lines[3], "no chase ended: no times");
}

TEST(LabStats, SummaryGivesTheTimesOfTheChasesThatEnded) {
  const LabRun run = RunLab({"stats", "--seeds", "1..8", "--officers", "6", "--thieves", "12"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::regex times(
      R"(chase time \(s\): median -?\d+\.\d\d  mean -?\d+\.\d\d  p10 -?\d+\.\d\d  p90 -?\d+\.\d\d  longest -?\d+\.\d\d \(seed \d+\))");
  EXPECT_TRUE(std::regex_match(Lines(run.out).back(), times)) << run.out;
}

// Seeds 1..4 of 50 officers on 2 thieves end at four different frames: the
// median is the mean of the middle two chase times, neither of them alone.
TEST(LabStats, TheMedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
  const std::vector<std::string> args{"stats", "--seeds", "1..4", "--officers", "50", "--thieves", "2"};
  std::vector<std::string> csvArgs = args;
  csvArgs.emplace_back("--csv");
  const LabRun csv = RunLab(csvArgs);
  const LabRun summary = RunLab(args);
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  ASSERT_EQ(summary.exitCode, 0) << summary.err;

  std::vector<double> seconds;
  for (const std::string& line : Lines(csv.out)) {
    std::smatch match;
    // Skips the header and any chase that ended with -1 or with fewer than 2 captures. The count
    // of 4 below then shows that every seed gave a usable time.
    if (!std::regex_match(line, match, std::regex(R"(\d+,(\d+),2)"))) continue;
    seconds.push_back((std::stoi(match[1]) - CountdownEndFrame) / FramesPerSecond);
  }
  ASSERT_EQ(seconds.size(), 4u) << csv.out;
  // The CSV is in seed order; the middle two times are at indexes 1 and 2 only after sorting.
  std::sort(seconds.begin(), seconds.end());
  // Formats a time as the summary does. The space at the end makes the number end there, so
  // "median 1.10 " is not found in "median 1.105 ".
  auto shown = [](double s) {
    char text[32];
    std::snprintf(text, sizeof text, "median %.2f ", s);
    return std::string(text);
  };
  const std::string median = shown((seconds[1] + seconds[2]) / 2);
  // Guards the test itself: if a middle time rounded to the same text as the mean, a summary
  // showing that one time would pass too. Times of 1.00 and 1.20, say, give 1.10, which differs
  // from both.
  ASSERT_NE(median, shown(seconds[1]));
  ASSERT_NE(median, shown(seconds[2]));
  EXPECT_NE(summary.out.find(median), std::string::npos) << summary.out;
}

// Every write to /dev/full fails for lack of space. Buffered output may notice this only when it
// is flushed, so even a command that prints a few lines must check at its end.
TEST(LabOutput, AFullDiskIsAFailureNotSuccess) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"trace", "--seed", "1", "--frames", "50"},
        std::vector<std::string>{"chase", "--seed", "1", "--max-frames", "600"},
        std::vector<std::string>{"stats", "--seeds", "1..2", "--max-frames", "600"}}) {
    const LabRun run = RunLab(args, "/dev/full");
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_NE(run.err.find("writing the output failed"), std::string::npos) << run.err;
  }
}

// Outputs and folders that cannot be used: each failure names the one file
// at fault and the system's reason, and leaves nothing behind.
struct Unusable {
  std::vector<std::string> args;
  // Compared with the whole last line of the error output, not searched for in it.
  std::string message;
};

TEST(LabOutput, AnOutputThatCannotBeWrittenIsNamedWithWhy) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("murvello-lab-unusable-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "a-file").string();
  // A plain file that serves two kinds of case: given where a folder is expected, and as the
  // parent of x.png, which the system refuses with "Not a directory".
  std::ofstream{file} << "not a folder\n";
  // Not created here: the render case that names it must fail on its --apng path without making
  // this folder, which is checked after the loop.
  const std::string frames = (dir / "frames").string();
  // The folder holding the lab itself, with the game's files in data below it. Giving this folder
  // to the data command must lead to a hint naming the one below.
  const fs::path build = fs::path(MURVELLO_LAB).parent_path();
  const Unusable cases[] = {
      {{"play", "--seed", "1", "--frame", "0", "--out", (dir / "p.png").string(), "--sounds", "/proc/s.txt"},
       "murvello-lab: cannot write /proc/s.txt: No such file or directory"},
      {{"decode", (build / "data" / "pi.wav").string(), "--out", "/nonexistent/x.wav"},
       "murvello-lab: cannot write /nonexistent/x.wav: No such file or directory"},
      {{"decode", (build / "data" / "D.png").string(), "--out", (dir / "a-file" / "x.png").string()},
       "murvello-lab: cannot write " + file + "/x.png: Not a directory"},
      {{"render", "--seed", "1", "--max-frames", "2", "--out", file},
       "murvello-lab: " + file + " is a file, not a folder"},
      {{"render", "--seed", "1", "--max-frames", "2", "--out", frames, "--apng", "/nonexistent/a.png"},
       "murvello-lab: cannot write /nonexistent/a.png: No such file or directory"},
      {{"shot", "--out", file}, "murvello-lab: " + file + " is a file, not a folder"},
      {{"data", "/nonexistent"}, "murvello-lab: there is no folder /nonexistent"},
      {{"data", file}, "murvello-lab: " + file + " is a file, not a folder"},
      {{"data", build.string()},
       "murvello-lab: " + build.string() +
           " holds none of the game's files, but its data folder does: murvello-lab data " + (build / "data").string()},
  };
  for (const Unusable& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const LabRun run = RunLab(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.err).back(), c.message) << run.err;
  }
  EXPECT_FALSE(fs::exists(frames)) << "a failed --apng left its --out folder";
  fs::remove_all(dir);
}

}  // namespace
