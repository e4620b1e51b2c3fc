/*
 * Runs the lab with whole command lines and checks what a caller sees: exit code, output and error
 * text. Refused command lines must give exit code 2, a message naming the cause and no output.
 * Accepted ones must give 0, and different spellings of the same request must give the same
 * output. The tests share no state, and the one picture written is removed again.
 */
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/run_lab.h"

namespace {

// The message is only a part of the expected error text, so a case can leave out the wording
// around it.
struct BadCommandLine {
  std::vector<std::string> args;
  std::string message;
};

TEST(LabArguments, BadCommandLinesExitWith2AndSayWhy) {
  // Some bounds apply to a product or a size, not to a single value. The seeds 0..4294967295 each
  // fit in 32 bits, but there are 4294967296 of them, over the 10000000 allowed. The sweep of 50
  // by 50 counts with seeds 0..4000 makes 2500 * 4001 = 10002500 chases, just over the same limit.
  // Officers 1..3 with one thief count make 3 combinations, too few for 4 shards. A number too
  // long for any integer type is still reported as out of range, not as malformed.
  const BadCommandLine cases[] = {
      {{}, "missing command"},
      {{"race"}, "unknown command 'race'"},
      {{"chase"}, "missing --seed"},
      {{"chase", "--seed", "1", "--officers", "0"}, "--officers: '0' is outside 1..50"},
      {{"chase", "--seed", "1", "--thieves", "51"}, "--thieves: '51' is outside 1..50"},
      {{"chase", "--seed", "1", "--thieves", "99999999999999999999999"}, "is outside 1..50"},
      {{"chase", "--seed", "1", "--officers", "three"}, "'three' is not a non-negative whole number"},
      {{"chase", "--seed", "-1"}, "--seed: '-1' is not a non-negative whole number"},
      {{"chase", "--seed", "--officers", "3"}, "--seed needs a value"},
      {{"chase", "--seed", "1x"}, "'1x' is not a non-negative whole number"},
      {{"chase", "--seed", "4294967296"}, "--seed: '4294967296' is outside 0..4294967295"},
      {{"chase", "--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"chase", "--seed", "1", "--csv"}, "unknown option '--csv'"},
      {{"chase", "--seed", "1", "extra"}, "unexpected argument 'extra'"},
      {{"chase", "--seed="}, "--seed: '' is not a non-negative whole number"},
      {{"chase", "--seed=1", "--seed=2"}, "--seed given twice"},
      {{"chase", "--seed=1", "--csv=yes"}, "unknown option '--csv'"},
      {{"stats", "--seeds=0..3", "--csv=yes"}, "--csv takes no value"},
      {{"trace", "--seed", "1", "--frames"}, "--frames needs a value"},
      {{"trace", "--seed", "1", "--frames", "0"}, "--frames: '0' is outside 1..2147483647"},
      {{"trace", "--seed", "1", "--bogus", "2", "--frames", "3"}, "unknown option '--bogus'"},
      {{"stats", "--seeds", "9..3"}, "--seeds: '9..3' runs backwards"},
      {{"stats", "--seeds", "7.."}, "--seeds: '' is not a non-negative whole number"},
      {{"stats", "--seeds", "a..b"}, "'a' is not a non-negative whole number"},
      {{"stats", "--seeds", "0..4294967296"}, "is outside 0..4294967295"},
      {{"stats", "--seeds", "0..4294967295"}, "4294967296 seeds, at most 10000000"},
      {{"stats", "--seeds", "0..3", "--jobs", "0"}, "--jobs: '0' is outside 1..64"},
      {{"stats", "--seeds", "0..3", "--max-frames", "0"}, "--max-frames: '0' is outside 1..2147483647"},
      {{"sweep", "--officers", "0..3", "--thieves", "1..2", "--seeds", "1..2", "--out", "x.png"},
       "--officers: counts run from 1 to 50"},
      {{"sweep", "--officers", "1..3", "--thieves", "1..51", "--seeds", "1..2", "--out", "x.png"},
       "--thieves: counts run from 1 to 50"},
      {{"sweep", "--officers", "1..3", "--thieves", "1..2", "--seeds", "1..2"}, "missing --out"},
      {{"sweep", "--officers", "1..50", "--thieves", "1..50", "--seeds", "0..4000", "--out", "x.png"},
       "chases, at most 10000000"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--out", "s.jpg"},
       "--out: 's.jpg' is not a .png name; the lab writes its pictures as PNG only"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--shard", "2/3"}, "--shard needs --csv"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--shard", "2/3", "--csv", "p", "--out",
        "s.png"},
       "--out: a shard writes only its --csv part"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--out", "s.png", "--resume"},
       "--resume needs --shard"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--shard", "4/3", "--csv", "p"},
       "--shard: '4/3' is not K/N with 1 <= K <= N"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--shard", "0/3", "--csv", "p"},
       "--shard: '0/3' is not K/N"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--shard", "3", "--csv", "p"},
       "--shard: '3' is not K/N"},
      {{"sweep", "--officers", "1..3", "--thieves", "1", "--seeds", "1", "--shard", "1/4", "--csv", "p"},
       "--shard: 4 shards for 3 combinations; at most one shard per combination"},
      {{"merge", "--out", "s.png"}, "no parts given"},
      {{"merge", "p.csv", "--out", "s.gif"}, "--out: 's.gif' is not a .png name"},
  };
  for (const BadCommandLine& c : cases) {
    std::string shown;
    // Spells the command line out in the trace, since the cases have no names of their own.
    for (const std::string& arg : c.args) shown += " " + arg;
    SCOPED_TRACE("murvello-lab" + shown);
    const LabRun run = RunLab(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // A refused command prints nothing to the output, so a script reading results cannot take an
    // error for data.
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

// GNU long options: `--name=value` means `--name value`.
TEST(LabArguments, ValuesFollowAnEqualsSignOrComeNext) {
  const LabRun spaced = RunLab({"chase", "--seed", "3", "--officers", "1", "--thieves", "1", "--max-frames", "400"});
  // Mixes both spellings in one command line, as --thieves still takes the next argument. The
  // outputs must match in full, not just in their first line.
  const LabRun joined = RunLab({"chase", "--seed=3", "--officers=1", "--thieves", "1", "--max-frames=400"});
  // Stops here on failure, because the check of the first line below needs output to read.
  ASSERT_EQ(spaced.exitCode, 0) << spaced.err;
  EXPECT_EQ(joined.exitCode, 0) << joined.err;
  EXPECT_EQ(joined.out, spaced.out);
  // One of each, in the singular.
  EXPECT_EQ(Lines(spaced.out).at(0), "seed 3, 1 officer, 1 thief");
}

// One value is the range of that value alone, wherever the lab takes a range.
TEST(LabArguments, OneValueIsARangeOfOne) {
  // Both ends of a range are included, so 7..7 holds exactly one seed and must print the same text
  // as 7 alone.
  const LabRun one = RunLab({"stats", "--seeds", "7", "--max-frames", "600", "--csv"});
  const LabRun range = RunLab({"stats", "--seeds", "7..7", "--max-frames", "600", "--csv"});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(one.out, range.out);
  EXPECT_EQ(Lines(one.out).size(), 2u);
  // The process id keeps test runs going on at the same time from writing to the same picture.
  const std::string png = testing::TempDir() + "murvello-one-" + std::to_string(::getpid()) + ".png";
  // One officer count, one thief count and one seed make 1 * 1 * 1 chase, which also brings out
  // the singular wording in the summary.
  const LabRun sweep =
      RunLab({"sweep", "--officers", "3", "--thieves", "4", "--seeds", "7", "--max-frames", "600", "--out", png});
  EXPECT_EQ(sweep.exitCode, 0) << sweep.err;
  EXPECT_EQ(sweep.out, "1 chase over 1 combination: " + png + "\n");
  // The checks above do not end the test when they fail, so the picture is removed in that case
  // too.
  std::remove(png.c_str());
}

TEST(LabArguments, VersionIsTheProjectVersion) {
  const LabRun run = RunLab({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // The compiler joins the three literals into one string, so MURVELLO_VERSION has to be defined
  // as a quoted string when the tests are built.
  EXPECT_EQ(run.out, "murvello-lab " MURVELLO_VERSION "\n");
}

TEST(LabArguments, HelpExplainsEveryCommandAndOption) {
  const LabRun run = RunLab({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  // The space after --seed matters: without it the search would also be satisfied by --seeds, and
  // a missing --seed would go unnoticed.
  for (const char* word : {"trace", "chase", "stats", "--seed ", "--seeds", "--officers", "--thieves", "--frames",
                           "--max-frames", "--jobs", "--csv"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
  // Asking for help after a command name succeeds even though stats is given no --seeds here, so
  // help does not depend on the other options being complete.
  const LabRun commandHelp = RunLab({"stats", "--help"});
  EXPECT_EQ(commandHelp.exitCode, 0);
  EXPECT_NE(commandHelp.out.find("--jobs"), std::string::npos);
}

}  // namespace
