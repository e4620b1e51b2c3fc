// Runs many independent chases on every core, one thread per worker.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The most workers a command takes.
constexpr int MaxJobs = 64;

// One worker per processor the system reports, 1..MaxJobs.
int DefaultJobs();

struct ChaseResult {
  std::int32_t allCaughtFrame;  // -1: not ended
  std::int32_t captures;
};

// Calls run(index) for every index 0..count-1, spread over `jobs` worker
// threads that each take the next index when done with one, so run must be
// safe to call from several threads at once. Returns the results by index;
// progress(done) is called now and then on the calling thread. Rethrows the
// first exception a run throws, once every worker has stopped.
std::vector<ChaseResult> RunInWorkers(std::uint64_t count, int jobs,
                                      const std::function<ChaseResult(std::uint64_t index)>& run,
                                      const std::function<void(std::uint64_t done)>& progress);
