// render, shot and play: pictures of the game's own screens, played headless.
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/run_lab.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("murvello-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

std::vector<std::uint8_t> ReadRgb(const fs::path& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

TEST(LabRender, WritesEveryKthFrameAsPngAndAsOneAnimation) {
  const fs::path dir = FreshDir("render");
  const fs::path animation = dir / "chase.png";
  const LabRun run = RunLab({"render", "--seed", "1", "--officers", "10", "--thieves", "3", "--every", "10",
                             "--max-frames", "30", "--out", dir.string(), "--apng", animation.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  for (const char* name : {"frame-000000.png", "frame-000010.png", "frame-000020.png"}) {
    int width = 0, height = 0;
    EXPECT_FALSE(ReadRgb(dir / name, width, height).empty()) << name;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
  }
  EXPECT_FALSE(fs::exists(dir / "frame-000001.png"));

  // The animation: three frames, each with its own control chunk, the first
  // one also the still picture that a viewer without animation shows.
  std::ifstream in(animation, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  int controls = 0, stills = 0, followers = 0;
  std::uint32_t announced = 0;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = BigEndian(bytes, at);
    const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
    if (type == "acTL") announced = BigEndian(bytes, at + 8);
    controls += type == "fcTL" ? 1 : 0;
    stills += type == "IDAT" ? 1 : 0;
    followers += type == "fdAT" ? 1 : 0;
    at += 12 + length;
  }
  EXPECT_EQ(announced, 3u);
  EXPECT_EQ(controls, 3);
  EXPECT_EQ(stills, 1);
  EXPECT_EQ(followers, 2);
  int width = 0, height = 0;
  EXPECT_EQ(ReadRgb(animation, width, height), ReadRgb(dir / "frame-000000.png", width, height));
  fs::remove_all(dir);
}

// The sweep's cells agree with stats run on the same counts and seeds, and
// come officers-major in the CSV.
TEST(LabSweep, DrawsThePictureAndOneCsvLinePerCombination) {
  const fs::path dir = FreshDir("sweep");
  fs::create_directories(dir);
  const LabRun run = RunLab({"sweep", "--officers", "1..3", "--thieves", "2..3", "--seeds", "1..3", "--max-frames",
                             "3000", "--out", (dir / "sweep.png").string(), "--csv", (dir / "sweep.csv").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int width = 0;
  int height = 0;
  EXPECT_FALSE(ReadRgb(dir / "sweep.png", width, height).empty());
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);

  std::ifstream csv(dir / "sweep.csv");
  const std::vector<std::string> lines = Lines(std::string(std::istreambuf_iterator<char>(csv), {}));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "officers,thieves,chases,ended,medianSeconds,neverEndedShare");
  int line = 1;
  for (const int officers : {1, 2, 3}) {
    for (const int thieves : {2, 3}) {
      const LabRun stats = RunLab({"stats", "--seeds", "1..3", "--officers", std::to_string(officers), "--thieves",
                                   std::to_string(thieves), "--max-frames", "3000", "--csv"});
      int ended = 0;
      for (const std::string& row : Lines(stats.out)) ended += row.find(",-1,") == std::string::npos ? 1 : 0;
      const std::string cell =
          std::to_string(officers) + "," + std::to_string(thieves) + ",3," + std::to_string(ended - 1) + ",";
      EXPECT_EQ(lines[line++].rfind(cell, 0), 0u) << cell;
    }
  }
  fs::remove_all(dir);
}

TEST(LabRender, NeedsSomewhereToWrite) {
  const LabRun run = RunLab({"render", "--seed", "1"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--out"), std::string::npos) << run.err;
}

TEST(LabShot, WritesAScreenshotOfEveryScreen) {
  const fs::path dir = FreshDir("shot");
  const LabRun run = RunLab({"shot", "--out", dir.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"title.png", "setup.png", "chase.png", "result.png"}) {
    int width = 0, height = 0;
    const auto pixels = ReadRgb(dir / name, width, height);
    ASSERT_FALSE(pixels.empty()) << name;
    EXPECT_EQ(width * height, 640 * 480) << name;
  }
  fs::remove_all(dir);
}

// A chase played with F pressed three times (x8) and without: the chase
// ends sooner, and its result, a fixed number of frames before the end,
// is the same picture: the same places, the same time.
TEST(LabPlay, AScriptPressingFPlaysTheSameChaseFaster) {
  const fs::path dir = FreshDir("play");
  fs::create_directories(dir);
  // Enter on the title, Up from the first row onto the decide line, Enter.
  const std::string start = "10 enter down\n13 enter up\n20 up down\n23 up up\n30 enter down\n33 enter up\n";
  const std::string faster = "300 f down\n303 f up\n310 tab down\n313 tab up\n320 f down\n323 f up\n";
  struct Played {
    std::string script;
    int end = 0;  // the frame that stops the music: the chase's end
    std::vector<std::uint8_t> result;
  } played[] = {{start, 0, {}}, {start + faster, 0, {}}};
  for (Played& play : played) {
    const std::string name = (dir / std::to_string(&play - played)).string();
    std::ofstream(name + ".keys") << play.script;
    const LabRun run = RunLab({"play", "--seed", "2", "--script", name + ".keys", "--frame", "6000", "--out",
                               name + ".png", "--sounds", name + ".sounds"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream sounds(name + ".sounds");
    for (std::string line; std::getline(sounds, line);) {
      if (line.find(" stop ") != std::string::npos) play.end = std::stoi(line);
    }
    ASSERT_GT(play.end, 0) << "the chase did not end";
    const std::string atResult = std::to_string(play.end - 160);
    ASSERT_EQ(RunLab({"play", "--seed", "2", "--script", name + ".keys", "--frame", atResult, "--out", name + ".png"})
                  .exitCode,
              0);
    int width = 0, height = 0;
    play.result = ReadRgb(name + ".png", width, height);
    ASSERT_FALSE(play.result.empty());
  }
  // Seed 2 ends at chase frame 3480: x8 from about frame 290 saves 7/8 of the rest.
  EXPECT_LT(played[1].end, played[0].end - 2500);
  EXPECT_EQ(played[1].result, played[0].result);
  fs::remove_all(dir);
}

// Enter held for one frame (down before frame 5, up before frame 6) opens the
// setup screen as a longer press does, in the same frame.
TEST(LabPlay, EnterHeldForOneFrameStartsTheGame) {
  const fs::path dir = FreshDir("play");
  fs::create_directories(dir);
  const auto frameAfter = [&](const std::string& name, const std::string& script) {
    std::ofstream(dir / (name + ".keys")) << script;
    const fs::path out = dir / (name + ".png");
    const LabRun run = RunLab(
        {"play", "--seed", "1", "--script", (dir / (name + ".keys")).string(), "--frame", "12", "--out", out.string()});
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
    int width = 0, height = 0;
    return ReadRgb(out, width, height);
  };
  const auto untouched = frameAfter("none", "");
  const auto oneFrame = frameAfter("one-frame", "5 enter down\n6 enter up\n");
  const auto twoFrames = frameAfter("two-frames", "5 enter down\n7 enter up\n");
  ASSERT_FALSE(untouched.empty());
  EXPECT_NE(oneFrame, untouched) << "the title still shows";
  EXPECT_EQ(oneFrame, twoFrames);
  fs::remove_all(dir);
}

// With an incomplete data folder the pictures would be blank: each command
// names the missing files, writes nothing and exits with 1.
TEST(LabPictures, RefuseAnIncompleteDataFolder) {
  const fs::path dir = FreshDir("incomplete");
  fs::create_directories(dir / "data");
  fs::copy_file(MURVELLO_LAB, dir / "murvello-lab");
  fs::copy_file(fs::path(MURVELLO_LAB).parent_path() / "data" / "D.png", dir / "data" / "D.png");
  const fs::path out = dir / "out";
  const std::vector<std::string> commands[] = {
      {"render", "--seed=1", "--max-frames=3", "--out", out.string()},
      {"shot", "--out=" + out.string()},
  };
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args[0]);
    const LabRun run = RunLabAt((dir / "murvello-lab").string(), args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("15 of the game's 16 files did not load from " + (dir / "data").string()), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("murvello-lab:   data/K.png: missing"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("data/D.png:"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
  }
  fs::remove_all(dir);
}

}  // namespace
