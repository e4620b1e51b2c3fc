// Watching a chase through the real frame loop: pause, fast forward and the
// seed of the command line leave the chase itself exactly as it runs at ×1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "present/asset_handles.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "shell/shared_seed.h"
#include "tests/shell/game_driver.h"

namespace {

// 10 chase.officers catch 3 chase.thieves in about 21 s with this seed.
constexpr std::uint32_t Seed = 1;
constexpr int Officers = 10;
constexpr int Thieves = 3;
constexpr int ChaseLimit = 20000;
// The marks' corner: the top right, one text line high.
constexpr int MarkLeft = 400;
constexpr int MarkBottom = 40;

// Where every agent is and who is caught, after one chase frame.
struct Snapshot {
  std::vector<float> places;
  std::vector<std::int32_t> caught;
  bool operator==(const Snapshot&) const = default;
};

Snapshot TakeSnapshot() {
  Snapshot s;
  for (int i = 0; i < chase.thiefCount; ++i) {
    s.places.insert(s.places.end(), {chase.thieves[i].motion.x, chase.thieves[i].motion.y});
    s.caught.push_back(chase.thieves[i].caught);
  }
  for (int j = 0; j < chase.officerCount; ++j)
    s.places.insert(s.places.end(), {chase.officers[j].motion.x, chase.officers[j].motion.y});
  return s;
}

std::uint64_t Fingerprint(int x1, int y1, int x2, int y2) {
  const auto frame = PresentedFrame();
  std::uint64_t hash = 14695981039346656037ULL;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) hash = (hash ^ frame[y * ScreenWidth + x]) * 1099511628211ULL;
  }
  return hash;
}

std::uint64_t WholeFrame() { return Fingerprint(0, 0, ScreenWidth, ScreenHeight); }

// Everything but the marks' corner.
std::uint64_t FrameBesideMarks() {
  return Fingerprint(0, MarkBottom, ScreenWidth, ScreenHeight) ^ Fingerprint(0, 0, MarkLeft, MarkBottom);
}

bool IsCrash(int handle) { return std::ranges::find(crashSounds, handle) != std::end(crashSounds); }

// Sound starts and stops made in the frame just presented.
std::vector<SoundEvent> LatestSounds() {
  std::vector<SoundEvent> latest;
  for (const SoundEvent& e : SoundEvents()) {
    if (e.frame == PresentedFrames() - 1) latest.push_back(e);
  }
  return latest;
}

// The chase frame whose picture was just presented.
int ShownFrame() { return chase.chaseFrame - 1; }

// One chase at ×1 from its first frame to its end, frame by frame.
struct Reference {
  std::map<int, Snapshot> snapshots;
  std::map<int, std::uint64_t> pictures;
  std::map<int, std::uint64_t> besideMarks;
  std::map<int, std::vector<int>> crashes;  // crash sound handles started
  std::map<int, std::vector<int>> sounds;   // every sound handle started or stopped
  int caughtFrame = 0;
};

struct Setup {
  int officers;
  int thieves;
};

constexpr Setup UsualSetup{Officers, Thieves};
// Many captures close together, soon after the officers set off.
constexpr Setup CrowdedSetup{50, 50};

class WatchingFlow : public ::testing::Test {
 protected:
  void StartChase(Setup setup = UsualSetup) {
    chase.officerCount = setup.officers;
    chase.thiefCount = setup.thieves;
    game_.Frame();
    SeedRandom(Seed);  // nothing draws before the chase starts
    game_.StartChase();
    ASSERT_EQ(screen, Screen::Chase);
  }

  void Record(Reference& reference) {
    const int f = ShownFrame();
    reference.snapshots[f] = TakeSnapshot();
    reference.pictures[f] = WholeFrame();
    reference.besideMarks[f] = FrameBesideMarks();
    for (const SoundEvent& e : LatestSounds()) {
      reference.sounds[f].push_back(e.handle);
      if (IsCrash(e.handle) && e.action == SoundAction::Start) reference.crashes[f].push_back(e.handle);
    }
  }

  Reference PlayAtNormalSpeed(Setup setup = UsualSetup) {
    Reference reference;
    StartChase(setup);
    Record(reference);
    while (screen == Screen::Chase) {
      game_.Frame();
      if (screen == Screen::Chase) Record(reference);
    }
    reference.caughtFrame = chase.allCaughtFrame;
    return reference;
  }

  GameDriver game_;
};

// The same chase at each speed: at every shown frame the agents stand where
// they stood at ×1 in that chase frame, the crash sounds of the frames run
// are heard at most once each, and the result comes at the same chase frame
// with the same time, watched at ×1.
TEST_F(WatchingFlow, FastForwardRunsTheSameChase) {
  const Reference reference = PlayAtNormalSpeed();
  ASSERT_GT(reference.caughtFrame, 0);
  ASSERT_FALSE(reference.crashes.empty());

  for (const int presses : {1, 2, 3, 4}) {
    const int speed = presses == 4 ? 1 : 1 << presses;
    SCOPED_TRACE("F pressed " + std::to_string(presses) + " times: x" + std::to_string(speed));
    ResetGame();
    ClearSoundEvents();
    StartChase();
    for (int i = 0; i < presses; ++i) game_.Press(presses % 2 == 0 ? KeyTab : KeyF);
    int before = ShownFrame();
    int shownFrames = 0;
    while (chase.allCaughtFrame == 0) {
      ASSERT_LT(++shownFrames, ChaseLimit);
      game_.Frame();
      const int f = ShownFrame();
      ASSERT_EQ(TakeSnapshot(), reference.snapshots.at(f)) << "chase frame " << f;
      // Exactly `speed` chase frames a shown frame, but the last capture's
      // frame is shown at once.
      if (chase.allCaughtFrame == 0) {
        ASSERT_EQ(f - before, speed) << "chase frame " << f;
      } else {
        ASSERT_LE(f - before, speed) << "chase frame " << f;
      }
      std::set<int> expected;
      for (int g = before + 1; g <= f; ++g) {
        if (reference.crashes.contains(g))
          expected.insert(reference.crashes.at(g).begin(), reference.crashes.at(g).end());
      }
      std::multiset<int> heard;
      for (const SoundEvent& e : LatestSounds()) {
        if (IsCrash(e.handle)) heard.insert(e.handle);
      }
      if (speed == 1) {
        const auto& at = reference.crashes.contains(f) ? reference.crashes.at(f) : std::vector<int>{};
        EXPECT_EQ(heard, std::multiset<int>(at.begin(), at.end())) << "chase frame " << f;
      } else {
        EXPECT_EQ(heard, std::multiset<int>(expected.begin(), expected.end())) << "chase frame " << f;
      }
      if (speed > 1 && f < reference.caughtFrame) {
        EXPECT_NE(WholeFrame(), reference.pictures.at(f)) << "the mark shows at chase frame " << f;
      }
      before = f;
    }
    EXPECT_EQ(chase.allCaughtFrame, reference.caughtFrame);
    EXPECT_EQ(watching.speed, 1);
    // From the result on, every frame is the one shown at ×1.
    while (screen == Screen::Chase) {
      EXPECT_EQ(WholeFrame(), reference.pictures.at(ShownFrame())) << "chase frame " << ShownFrame();
      game_.Frame({KeyF});
    }
  }
}

// A crowded chase at ×8: where the eight frames of one shown frame make
// several captures with the same crash sound, that sound starts once, and
// every other crash sound of those frames once too.
TEST_F(WatchingFlow, ABurstOfCapturesStartsEachCrashSoundOnce) {
  const Reference reference = PlayAtNormalSpeed(CrowdedSetup);
  ResetGame();
  ClearSoundEvents();
  StartChase(CrowdedSetup);
  for (int i = 0; i < 3; ++i) game_.Press(KeyF);
  ASSERT_EQ(watching.speed, 8);
  int before = ShownFrame();
  int repeats = 0;
  while (chase.allCaughtFrame == 0) {
    game_.Frame();
    const int f = ShownFrame();
    std::multiset<int> made;
    for (int g = before + 1; g <= f; ++g) {
      if (reference.crashes.contains(g)) made.insert(reference.crashes.at(g).begin(), reference.crashes.at(g).end());
    }
    std::multiset<int> heard;
    for (const SoundEvent& e : LatestSounds()) {
      if (IsCrash(e.handle)) heard.insert(e.handle);
    }
    const std::set<int> once(made.begin(), made.end());
    if (once.size() < made.size()) ++repeats;
    EXPECT_EQ(heard, std::multiset<int>(once.begin(), once.end())) << "chase frame " << f;
    before = f;
  }
  EXPECT_GT(repeats, 0) << "no shown frame held two captures with the same sound: the rule went untested";
}

TEST_F(WatchingFlow, PauseHoldsEverythingAndTheChaseGoesOnAsBefore) {
  const Reference reference = PlayAtNormalSpeed();
  ResetGame();
  ClearSoundEvents();
  StartChase();
  game_.FramesUntil([] { return chase.chaseFrame >= 400; }, 400);
  game_.Press(KeyP);
  game_.Frame();
  ASSERT_TRUE(watching.paused);
  const int held = ShownFrame();
  const std::uint64_t picture = WholeFrame();
  EXPECT_NE(picture, reference.pictures.at(held)) << "the pause mark";
  EXPECT_EQ(FrameBesideMarks(), reference.besideMarks.at(held)) << "the picture last shown";
  const int firstPausedPresent = PresentedFrames() - 1;
  for (int i = 0; i < 600; ++i) {
    game_.Frame();
    ASSERT_EQ(ShownFrame(), held);
    ASSERT_EQ(WholeFrame(), picture);
  }
  game_.Press(KeyP);  // its three frames are still paused
  for (const SoundEvent& e : SoundEvents()) {
    EXPECT_FALSE(e.frame >= firstPausedPresent && e.action == SoundAction::Start) << "a sound started while paused";
  }
  ASSERT_EQ(ShownFrame(), held);
  int expected = held;
  while (screen == Screen::Chase) {
    game_.Frame();
    if (screen != Screen::Chase) break;
    ASSERT_FALSE(watching.paused);
    const int f = ShownFrame();
    ASSERT_EQ(f, ++expected);
    ASSERT_EQ(WholeFrame(), reference.pictures.at(f)) << "chase frame " << f;
    std::vector<int> sounds;
    for (const SoundEvent& e : LatestSounds()) sounds.push_back(e.handle);
    const auto& at = reference.sounds.contains(f) ? reference.sounds.at(f) : std::vector<int>{};
    ASSERT_EQ(sounds, at) << "chase frame " << f;
  }
  EXPECT_EQ(chase.allCaughtFrame, reference.caughtFrame);
}

// What `murvello --seed 7` does after start-up: twice the same chase, and
// its result names the seed in the window's title, until the title returns.
TEST_F(WatchingFlow, ASeedReplaysTheFirstChaseAndNamesItInTheResult) {
  std::vector<std::uint64_t> atFrame600;
  for (int run = 0; run < 2; ++run) {
    ResetGame();
    chase.officerCount = Officers;
    chase.thiefCount = Thieves;
    game_.Frame();
    StartFromSeed(7);
    game_.StartChase();
    game_.FramesUntil([] { return chase.chaseFrame == 601; }, 700);
    atFrame600.push_back(WholeFrame());
    EXPECT_EQ(platform::settings.windowTitle, "Murvello");
    ASSERT_GE(game_.FramesUntil([] { return chase.allCaughtFrame != 0; }, ChaseLimit), 0);
    EXPECT_EQ(platform::settings.windowTitle, "Murvello — seed 7");
    game_.FramesUntil([] { return screen == Screen::Title; }, 400);
    EXPECT_EQ(platform::settings.windowTitle, "Murvello");
  }
  EXPECT_EQ(atFrame600[0], atFrame600[1]);

  // The next chase goes on from the seed's draws: not the seed's chase.
  game_.StartChase();
  ASSERT_GE(game_.FramesUntil([] { return chase.allCaughtFrame != 0; }, ChaseLimit), 0);
  EXPECT_EQ(platform::settings.windowTitle, "Murvello");
}

}  // namespace
