#include "tools/trace_table/trace_table.h"

#include <cstdio>
#include <cstring>

#include "platform/headless.h"
#include "sim/capture.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/placement.h"

namespace {

constexpr std::uint32_t Seeds[] = {1, 2, 3, 7, 42, 1000, 4294967295u};
constexpr struct {
  int officers;
  int thieves;
} Sizes[] = {{1, 1}, {1, 50}, {50, 1}, {3, 20}, {10, 3}, {20, 20}, {50, 50}};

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

void StartChase(const TraceCase& chase) {
  SeedRandom(chase.seed);
  officerCount = chase.officers;
  thiefCount = chase.thieves;
  PlaceAgents();
}

// Returns the number of thieves still free.
int RunFrame() {
  const int free = StepChaseSimulation();
  ++chaseFrame;
  return free;
}

template <typename... Args>
void Append(std::string& text, const char* format, Args... args) {
  char line[128];
  const int length = std::snprintf(line, sizeof line, format, args...);
  text.append(line, static_cast<std::size_t>(length));
}

}  // namespace

std::span<const TraceCase> TraceTable() { return Table.at; }

std::string TraceLine(const TraceCase& chase) {
  StartChase(chase);
  Digest digest;
  while (chaseFrame < TraceFrames) {
    RunFrame();
    for (int i = 0; i < thiefCount; ++i) {
      digest.Add(static_cast<std::uint32_t>(thieves[i].caught));
      digest.Add(thieves[i].motion);
    }
    for (int j = 0; j < officerCount; ++j) {
      digest.Add(static_cast<std::uint32_t>(officers[j].target));
      digest.Add(officers[j].motion);
    }
  }
  std::string line;
  Append(line, "%u %d %d %d %016llx %d\n", chase.seed, chase.officers, chase.thieves, TraceFrames,
         static_cast<unsigned long long>(digest.Value()), static_cast<int>(allCaughtFrame));
  return line;
}

std::string ChaseCaptures(const TraceCase& chase, int maxFrames) {
  StartChase(chase);
  std::string text;
  int free = CountFreeThieves();
  while (free > 0 && chaseFrame < maxFrames) {
    const int frame = chaseFrame;
    free = RunFrame();
    for (int k = 0; k < latestCaptureCount; ++k) {
      const CaptureRecord& capture = latestCaptures[k];
      Append(text, "capture frame %d officer %d thief %d sound %d\n", frame, static_cast<int>(capture.officer),
             static_cast<int>(capture.thief), static_cast<int>(capture.crashSound));
    }
  }
  if (free == 0) Append(text, "allCaughtFrame %d\n", static_cast<int>(allCaughtFrame));
  return text;
}
