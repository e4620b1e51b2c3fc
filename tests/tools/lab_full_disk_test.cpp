// Every file the lab writes, onto a disk that is full or fills half-way: the
// run ends with 1, names the file and the reason, leaves no partial file and
// leaves the file of that name from before as it was. The disk is a small
// tmpfs mounted here, which needs root and the right to mount: skipped,
// saying so, otherwise.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/run_lab.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* NoSpace = "No space left on device";
constexpr const char* Earlier = "the file from before\n";
constexpr const char* Filler = "filler";

const std::vector<std::string> SmallSweep{"--officers", "3..4", "--thieves",    "1..2",
                                          "--seeds",    "1..2", "--max-frames", "2000"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LabFullDisk : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    base_ = fs::temp_directory_path() / ("murvello-full-" + std::to_string(getpid()));
    fs::create_directories(base_ / "disk");
    fs::create_directories(base_ / "elsewhere");
    // Root in a container may still be refused mounts.
    if (mount("tmpfs", Disk().c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    mounted_ = true;
  }

  void TearDown() override {
    if (mounted_) umount(Disk().c_str());
    std::error_code ignored;
    fs::remove_all(base_, ignored);
  }

  fs::path Disk() const { return base_ / "disk"; }
  std::string OnDisk(const std::string& name) const { return (Disk() / name).string(); }
  std::string Elsewhere(const std::string& name) const { return (base_ / "elsewhere" / name).string(); }

  // A fresh disk of `bytes`, holding `earlier` files with known content,
  // then filled with zeros up to `free` bytes left.
  void MakeDisk(long bytes, const std::vector<std::string>& earlier, long free = 0) {
    if (mounted_) {
      ASSERT_EQ(umount(Disk().c_str()), 0) << std::strerror(errno);
    }
    const std::string size = "size=" + std::to_string(bytes);
    ASSERT_EQ(mount("tmpfs", Disk().c_str(), "tmpfs", 0, size.c_str()), 0) << std::strerror(errno);
    mounted_ = true;
    for (const std::string& name : earlier) {
      fs::create_directories((Disk() / name).parent_path());
      std::ofstream(Disk() / name) << Earlier;
    }
    std::ofstream filler(Disk() / Filler, std::ios::binary);
    const std::vector<char> block(4096, 0);
    while (filler.write(block.data(), block.size())) {
      if (fs::space(Disk()).available <= static_cast<std::uintmax_t>(free)) break;
    }
  }

  // Every file on the disk but the filler: the earlier ones by their
  // content, any other by its size.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Disk())) {
      if (entry.is_regular_file() && entry.path().filename() != Filler) {
        const std::string content = Slurp(entry.path());
        files.insert(fs::relative(entry.path(), Disk()).string() + ": " +
                     (content == Earlier ? content : std::to_string(content.size()) + " bytes"));
      }
    }
    return files;
  }

  fs::path base_;
  bool mounted_ = false;
};

struct Case {
  const char* what;
  std::vector<std::string> earlier;  // files there before, on the disk
  std::vector<std::string> args;     // {disk} and {elsewhere} stand for the folders
  std::string failing;               // the file named, on the disk
  long free = 0;                     // bytes left on the disk when the run starts
};

TEST_F(LabFullDisk, EveryOutputFailsWholeNamingTheFileAndKeepsTheEarlierOne) {
  // merge reads parts made here first, on an ordinary disk.
  for (int k = 1; k <= 2; ++k) {
    const std::string shard = std::to_string(k) + "/2";
    const LabRun run = RunLab(With(With({"sweep"}, SmallSweep),
                                   {"--shard", shard, "--csv", Elsewhere("part-" + std::to_string(k) + ".csv")}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  const std::vector<std::string> sweep = With({"sweep"}, SmallSweep);
  const Case cases[] = {
      {"sweep --out", {"sweep.png"}, With(sweep, {"--out", "{disk}/sweep.png"}), "sweep.png"},
      {"sweep --csv",
       {"sweep.csv"},
       With(sweep, {"--out", "{elsewhere}/sweep.png", "--csv", "{disk}/sweep.csv"}),
       "sweep.csv"},
      {"sweep --shard --csv", {"part.csv"}, With(sweep, {"--shard", "1/2", "--csv", "{disk}/part.csv"}), "part.csv"},
      {"merge",
       {"merged.png"},
       {"merge", "{elsewhere}/part-1.csv", "{elsewhere}/part-2.csv", "--out", "{disk}/merged.png"},
       "merged.png"},
      {"render --apng",
       {"chase.png"},
       {"render", "--seed", "3", "--max-frames", "30", "--apng", "{disk}/chase.png"},
       "chase.png"},
      {"shot --out", {"shots/title.png", "shots/result.png"}, {"shot", "--out", "{disk}/shots"}, "shots/title.png"},
      {"play --out", {"frame.png"}, {"play", "--seed", "3", "--frame", "10", "--out", "{disk}/frame.png"}, "frame.png"},
      // A whole chase as an animated PNG, of which about 300 kB fit.
      {"render --apng filling half-way",
       {"long.png"},
       {"render", "--seed", "3", "--officers", "50", "--thieves", "50", "--max-frames", "3000", "--apng",
        "{disk}/long.png"},
       "long.png",
       300 << 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDisk(4 << 20, c.earlier, c.free);
    const std::set<std::string> before = Files();
    std::vector<std::string> args;
    for (std::string arg : c.args) {
      if (arg.starts_with("{disk}")) arg = Disk().string() + arg.substr(6);
      if (arg.starts_with("{elsewhere}")) arg = (base_ / "elsewhere").string() + arg.substr(11);
      args.push_back(arg);
    }
    const LabRun run = RunLab(args);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot write " + OnDisk(c.failing) + ": " + NoSpace), std::string::npos) << run.err;
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(fs::exists(Elsewhere("sweep.png")));
  }
}

// trace writes to its standard output: a full one ends it at once, saying so.
TEST(LabFullOutput, TraceToAFullStandardOutputFailsSayingSo) {
  const LabRun run = RunLab({"trace", "--seed", "3", "--frames", "100000"}, "/dev/full");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, std::string("murvello-lab: cannot write standard output: ") + NoSpace + "\n");
}

}  // namespace
