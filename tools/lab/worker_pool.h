// Runs many independent chases on every core. The simulation keeps its state
// in program-wide variables, so the workers are forked processes, not threads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct ChaseResult {
  std::int32_t allCaughtFrame;  // -1: not ended
  std::int32_t captures;
};

// Calls run(index) for every index 0..count-1, spread over `jobs` worker
// processes that each take the next index when done with one. Returns the
// results by index; progress(done) is called now and then in this process.
// Throws std::runtime_error when a worker cannot start or dies.
std::vector<ChaseResult> RunInWorkers(std::uint64_t count, int jobs,
                                      const std::function<ChaseResult(std::uint64_t index)>& run,
                                      const std::function<void(std::uint64_t done)>& progress);
