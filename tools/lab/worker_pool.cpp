#include "tools/lab/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(100);

// What the workers share: the next index to hand out, how many are done,
// and how the workers ended.
class Work {
 public:
  explicit Work(std::uint64_t count) : count_(count) {}

  // The next index to run; false once there is none or a run has failed.
  bool Take(std::uint64_t& index) {
    if (failed_.load()) return false;
    index = next_.fetch_add(1);
    return index < count_;
  }

  void Done() { done_.fetch_add(1); }
  std::uint64_t DoneCount() const { return done_.load(); }

  void Fail(const std::exception_ptr& error) {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = error;
    failed_.store(true);
  }

  void WorkerEnded() {
    const std::lock_guard lock(mutex_);
    ++endedWorkers_;
    workerEnded_.notify_all();
  }

  // Waits up to the interval for every worker to end; true when they have.
  bool WaitForWorkers(int jobs) {
    std::unique_lock lock(mutex_);
    return workerEnded_.wait_for(lock, ProgressInterval, [&] { return endedWorkers_ == jobs; });
  }

  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  const std::uint64_t count_;
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::uint64_t> done_{0};
  std::atomic<bool> failed_{false};
  std::mutex mutex_;
  std::condition_variable workerEnded_;
  int endedWorkers_ = 0;
  std::exception_ptr failure_;
};

void WorkerMain(Work& work, const std::function<void(std::uint64_t)>& run) {
  try {
    for (std::uint64_t index = 0; work.Take(index);) {
      run(index);
      work.Done();
    }
  } catch (...) {
    work.Fail(std::current_exception());
  }
  work.WorkerEnded();
}

}  // namespace

int DefaultJobs() {
  // 0 where the system does not say.
  const auto processors = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(processors, 1, MaxJobs);
}

void RunIndexesInWorkers(std::uint64_t count, int jobs, const std::function<void(std::uint64_t)>& run,
                         const std::function<void(std::uint64_t)>& progress) {
  Work work(count);
  {
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(jobs));
    for (int w = 0; w < jobs; ++w) workers.emplace_back(WorkerMain, std::ref(work), std::cref(run));
    while (!work.WaitForWorkers(jobs)) progress(work.DoneCount());
    progress(work.DoneCount());
  }
  work.RethrowFailure();
}
