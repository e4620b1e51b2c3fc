// Runs many independent chases on every core, one thread per worker.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The most workers a command takes.
constexpr int MaxJobs = 64;

// One worker per processor the system reports, 1..MaxJobs.
int DefaultJobs();

// Calls run(index) for every index 0..count-1, spread over `jobs` worker
// threads that each take the next index when done with one, so run must be
// safe to call from several threads at once; progress(done) is called now and
// then on the calling thread. Rethrows the first exception a run throws, once
// every worker has stopped.
void RunIndexesInWorkers(std::uint64_t count, int jobs, const std::function<void(std::uint64_t index)>& run,
                         const std::function<void(std::uint64_t done)>& progress);

// RunIndexesInWorkers, keeping what each run returns, by index.
template <typename Result>
std::vector<Result> RunInWorkers(std::uint64_t count, int jobs, const std::function<Result(std::uint64_t index)>& run,
                                 const std::function<void(std::uint64_t done)>& progress) {
  std::vector<Result> results(count);
  RunIndexesInWorkers(
      count, jobs, [&](std::uint64_t index) { results[index] = run(index); }, progress);
  return results;
}
