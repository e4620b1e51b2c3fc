/*
 * Replays a fixed grid of chases and reduces each to text that can be compared byte for byte. A
 * TracedChase holds both the state and the generator that drives it, and RunFrame steps the two
 * together and moves the frame count on, which the loops below test. TraceLine folds the agents'
 * records into a Digest after each frame; ChaseCaptures lists the captures instead and stops once
 * no thief is free.
 */
#include "tools/trace_table/trace_table.h"

#include <cstdio>
#include <cstring>

#include "platform/seeded_random.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/placement.h"

namespace {

constexpr std::uint32_t Seeds[] = {1, 2, 3, 7, 42, 1000, 4294967295u};
constexpr struct {
  int officers;
  int thieves;
} Sizes[] = {{1, 1}, {1, 50}, {50, 1}, {3, 20}, {10, 3}, {20, 20}, {50, 50}};

// Sizes vary fastest, so seed 2 with 3 officers and 20 thieves lands at 1 * 7 + 3 = 10. The order
// matters: a saved table is compared line by line.
constexpr auto Table = [] {
  struct Cases {
    TraceCase at[std::size(Seeds) * std::size(Sizes)];
  } cases{};
  int k = 0;
  for (const std::uint32_t seed : Seeds) {
    for (const auto size : Sizes) cases.at[k++] = {seed, size.officers, size.thieves};
  }
  return cases;
}();

// FNV-1a over 32-bit values, byte by byte from the lowest: the same on
// every machine whatever its byte order.
class Digest {
 public:
  void Add(std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
      hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xff)) * Prime;
    }
  }
  void Add(float value) {
    std::uint32_t bits;
    // The bit pattern is hashed, so even 0.0 and -0.0 (0x80000000) give different digests.
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
  void Add(const Motion& m) {
    for (const float value : {m.x, m.y, m.vx, m.vy, m.heading, m.topSpeed}) Add(value);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  static constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

// A chase of the table with its own generator, seeded as the game seeds its own.
class TracedChase {
 public:
  explicit TracedChase(const TraceCase& setup) : random_(setup.seed) {
    state.officerCount = setup.officers;
    state.thiefCount = setup.thieves;
    // Placement draws from the generator the frames go on with, so an extra draw here would shift
    // the numbers they get.
    PlaceAgents(state, random_);
  }

  // Returns the number of thieves still free.
  int RunFrame() {
    const int free = StepChaseSimulation(state, random_);
    ++state.chaseFrame;
    return free;
  }

  ChaseState state;

 private:
  SeededRandom random_;
};

template <typename... Args>
void Append(std::string& text, const char* format, Args... args) {
  // The text must stay under 128 characters, since snprintf returns the untruncated length.
  char line[128];
  const int length = std::snprintf(line, sizeof line, format, args...);
  text.append(line, static_cast<std::size_t>(length));
}

}  // namespace

std::span<const TraceCase> TraceTable() { return Table.at; }

std::string TraceLine(const TraceCase& setup) {
  TracedChase chase(setup);
  const ChaseState& state = chase.state;
  Digest digest;
  // Runs on after the last capture, so every digest covers the same number of frames.
  while (state.chaseFrame < TraceFrames) {
    chase.RunFrame();
    for (int i = 0; i < state.thiefCount; ++i) {
      digest.Add(static_cast<std::uint32_t>(state.thieves[i].caught));
      digest.Add(state.thieves[i].motion);
    }
    for (int j = 0; j < state.officerCount; ++j) {
      digest.Add(static_cast<std::uint32_t>(state.officers[j].target));
      digest.Add(state.officers[j].motion);
    }
  }
  std::string line;
  Append(line, "%u %d %d %d %016llx %d\n", setup.seed, setup.officers, setup.thieves, TraceFrames,
         static_cast<unsigned long long>(digest.Value()), static_cast<int>(state.allCaughtFrame));
  return line;
}

std::string ChaseCaptures(const TraceCase& setup, int maxFrames) {
  TracedChase chase(setup);
  const ChaseState& state = chase.state;
  std::string text;
  int free = CountFreeThieves(state);
  while (free > 0 && state.chaseFrame < maxFrames) {
    // Read before RunFrame raises it: captures of the first step are reported as frame 0.
    const int frame = state.chaseFrame;
    free = chase.RunFrame();
    for (int k = 0; k < state.latestCaptureCount; ++k) {
      const CaptureRecord& capture = state.latestCaptures[k];
      Append(text, "capture frame %d officer %d thief %d sound %d\n", frame, static_cast<int>(capture.officer),
             static_cast<int>(capture.thief), static_cast<int>(capture.crashSound));
    }
  }
  // Left out when maxFrames ends the chase with a thief still free.
  if (free == 0) Append(text, "allCaughtFrame %d\n", static_cast<int>(state.allCaughtFrame));
  return text;
}
