// Three whole chases pinned to the numbers they gave when the rules were
// checked (the hashes agree with the lab's trace of the same chases): a change of compiler, flags, library or code path
// that moves a single rounding anywhere in the simulation changes at least one of them.
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/seeded_random.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/kernels.h"
#include "sim/placement.h"

namespace {

constexpr std::int32_t PinnedFrames = 3000;

struct ChasePin {
  std::uint32_t seed;
  std::int32_t officers, thieves;
  std::int32_t lastCaptureFrame;  // within frames 0..2999
  std::int32_t captures;
  std::uint64_t recordsHash;  // of every agent in play after frame 2999
};

// Each ends differently: early, a hunt still going at frame 3000, and the
// largest field.
constexpr ChasePin Pins[] = {
    {4, 10, 3, 622, 3, 0x2cf7cebb04c4ebf0},
    {77, 7, 33, 1943, 31, 0xc4bda8e1802e0001},
    {3, 50, 50, 1076, 50, 0x15be906e822d6696},
};

// FNV-1a over the bytes of the records, which hold no padding.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t hash) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
  return hash;
}

ChasePin Play(const ChasePin& pin) {
  SeededRandom random(pin.seed);
  ChaseState chase;
  chase.officerCount = pin.officers;
  chase.thiefCount = pin.thieves;
  PlaceAgents(chase, random);
  ChasePin played{pin.seed, pin.officers, pin.thieves, -1, 0, 0};
  for (; chase.chaseFrame < PinnedFrames; ++chase.chaseFrame) {
    StepChaseSimulation(chase, random);
    if (chase.latestCaptureCount > 0) played.lastCaptureFrame = chase.chaseFrame;
    played.captures += chase.latestCaptureCount;
  }
  played.recordsHash = Hash(chase.thieves, sizeof(ThiefRecord) * chase.thiefCount, 0xcbf29ce484222325ULL);
  played.recordsHash = Hash(chase.officers, sizeof(OfficerRecord) * chase.officerCount, played.recordsHash);
  return played;
}

TEST(ChasePins, WholeChasesGiveTheirPinnedNumbers) {
  static_assert(sizeof(ThiefRecord) == 7 * 4 && sizeof(OfficerRecord) == 7 * 4, "records without padding");
  // Every processor path the machine runs gives the same numbers.
  const CpuPath before = ActiveCpuPath();
  for (const CpuPath path : {CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512}) {
    if (!UseCpuPath(path)) continue;
    SCOPED_TRACE(CpuPathName(path));
    for (const ChasePin& pin : Pins) {
      const ChasePin played = Play(pin);
      SCOPED_TRACE(testing::Message() << "seed " << pin.seed << ", " << pin.officers << " officers, " << pin.thieves
                                      << " thieves: played {" << played.lastCaptureFrame << ", " << played.captures
                                      << ", 0x" << std::hex << played.recordsHash << "}");
      EXPECT_EQ(played.lastCaptureFrame, pin.lastCaptureFrame);
      EXPECT_EQ(played.captures, pin.captures);
      EXPECT_EQ(played.recordsHash, pin.recordsHash);
    }
  }
  UseCpuPath(before);
}

}  // namespace
