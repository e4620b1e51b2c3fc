/*
 * Pins down how a key's counter moves at each frame end and at which counts a press fires. Run
 * feeds Enter one state per UpdateKeys call and collects the counter, which depends on the states
 * before it. KeyFires is tested alone, on plain numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/keys.h"

namespace {

class KeyTracker : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadless();
    ASSERT_EQ(StartLibrary(), 0);
    ResetKeys();
  }
  void TearDown() override { EndLibrary(); }

  // Runs one frame end per character ('D' down, 'U' up) and returns the
  // Enter counter after each.
  std::vector<std::int32_t> Run(const std::string& states) {
    std::vector<std::int32_t> seen;
    for (char c : states) {
      SetHeadlessKey(KeyEnter, c == 'D');
      UpdateKeys();
      seen.push_back(keyFrames[KeyEnter]);
    }
    return seen;
  }
};

struct Sequence {
  const char* name;
  std::string states;
  std::vector<std::int32_t> counters;
};

TEST_F(KeyTracker, FollowsTheWorkedSequences) {
  // Going down from a negative count gives 0 and then 1, but from 0 it gives 1 at once, so a key
  // released for a single frame end is back at 1 on the next.
  const Sequence cases[] = {
      {"up from start then held", "UUUDDDD", {-1, -2, -3, 0, 1, 2, 3}},
      {"held then let go", "DDDUUU", {1, 2, 3, 0, -1, -2}},
      // A tap seen at one frame end counts as down at the next one too, so it is taken once.
      {"one-frame tap after a release reaches 1", "UUUUDUUU", {-1, -2, -3, -4, 0, 1, 0, -1}},
      {"up for one frame end, pressed again", "DDDDDDDUDD", {1, 2, 3, 4, 5, 6, 7, 0, 1, 2}},
      {"down at the very first frame end", "DDD", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    // Without this a case would count on from the previous one's last value.
    ResetKeys();
    EXPECT_EQ(Run(c.states), c.counters) << c.name;
  }
}

TEST_F(KeyTracker, OtherKeysCountWhileUntouched) {
  Run("DD");
  EXPECT_EQ(keyFrames[KeyUp], -2);
  EXPECT_EQ(keyFrames[0], -2);
  EXPECT_EQ(keyFrames[255], -2);
}

TEST_F(KeyTracker, CountersSaturateInsteadOfOverflowing) {
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  // One more step up from top would overflow; the lower limit is -top, one above the type's
  // minimum.
  keyFrames[KeyEnter] = top;
  keyFrames[KeyUp] = -top;
  SetHeadlessKey(KeyEnter, true);
  UpdateKeys();
  EXPECT_EQ(keyFrames[KeyEnter], top);
  EXPECT_EQ(keyFrames[KeyUp], -top);
}

TEST(KeyFires, FiresOnFirstCountThenRepeatsFromThirtyEverySix) {
  // Repeats fall on 30 + 6m: 600 fires with m = 95, while 6 comes before the first repeat and does
  // not.
  const struct {
    std::int32_t n;
    bool fires;
  } cases[] = {{-5, false}, {0, false},  {1, true},  {2, false}, {6, false},  {29, false}, {30, true},
               {31, false}, {35, false}, {36, true}, {42, true}, {600, true}, {601, false}};
  for (const auto& c : cases) EXPECT_EQ(KeyFires(c.n), c.fires) << c.n;
}

}  // namespace
