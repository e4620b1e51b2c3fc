// The virtual clock of headless runs and the random generator.
#include <array>

#include "platform/random.h"
#include "tests/platform/fixtures.h"

namespace {

class ClockTest : public HeadlessTest {};

TEST_F(ClockTest, StartsAtZeroAndMovesOnlyWhenTold) {
  EXPECT_EQ(NowMs(), 0);
  Sleep(16);
  EXPECT_EQ(NowMs(), 16);
  Sleep(0);
  Sleep(-5);
  EXPECT_EQ(NowMs(), 16);
  AdvanceClock(1000);
  EXPECT_EQ(NowMs(), 1016);
  SetClock(40);
  EXPECT_EQ(NowMs(), 40);
}

TEST_F(ClockTest, WrapsToZeroAfterTwoToTheThirtyOneMinusOne) {
  SetClock(0x7FFFFFFF - 5);
  EXPECT_EQ(NowMs(), 0x7FFFFFFF - 5);
  Sleep(5);
  EXPECT_EQ(NowMs(), 0x7FFFFFFF);
  Sleep(1);
  EXPECT_EQ(NowMs(), 0);
  Sleep(10);
  EXPECT_EQ(NowMs(), 10);
}

TEST_F(ClockTest, RestartBeginsAtZeroAgain) {
  Sleep(500);
  EndLibrary();
  ASSERT_EQ(StartHeadless(), 0);
  EXPECT_EQ(NowMs(), 0);
}

// Raw MT19937 outputs for seed 4357; RandomUpTo(n) = (r × (n + 1)) >> 32, so
// n = 2^31 − 1 gives r >> 1.
constexpr std::array<std::uint32_t, 3> ReferenceOutputs{3510405877U, 4290933890U, 2191955339U};

TEST(RandomTest, FollowsTheReferenceSequence) {
  SeedRandom(4357);
  for (const std::uint32_t r : ReferenceOutputs) EXPECT_EQ(RandomUpTo(0x7FFFFFFF), static_cast<int>(r >> 1));
  SeedRandom(4357);
  for (const std::uint32_t r : ReferenceOutputs) {
    EXPECT_EQ(RandomUpTo(99), static_cast<int>((std::uint64_t{r} * 100) >> 32));
  }
}

TEST(RandomTest, MapsUniformlyOntoZeroToN) {
  SeedRandom(1);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomUpTo(0), 0);
  constexpr int Draws = 40000;
  std::array<int, 4> counts{};
  for (int i = 0; i < Draws; ++i) {
    const int value = RandomUpTo(3);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    ++counts[static_cast<std::size_t>(value)];
  }
  for (const int count : counts) EXPECT_NEAR(count, Draws / 4, Draws / 40);
}

// Tools run chases side by side, each on a generator of its own: it draws
// what the program's generator draws from the same seed, whatever another
// generator draws meanwhile.
TEST(Generators, OneOfItsOwnDrawsAsTheProgramsDoes) {
  RandomGenerator own(77);
  RandomGenerator other(77);
  SeedRandom(77);
  for (int n = 0; n < 2000; ++n) {
    other.UpTo(n);
    EXPECT_EQ(own.UpTo(n), RandomUpTo(n));
  }
}

class SeedingTest : public HeadlessTest {};

TEST_F(SeedingTest, StartLibrarySeedsFromTheClock) {
  // Headless, NowMs is 0 at start-up.
  std::array<int, 5> started{};
  for (int& value : started) value = RandomUpTo(1000000);
  SeedRandom(0);
  for (const int value : started) EXPECT_EQ(RandomUpTo(1000000), value);
}

}  // namespace
