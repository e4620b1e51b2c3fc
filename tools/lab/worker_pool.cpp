#include "tools/lab/worker_pool.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int ProgressIntervalMs = 100;

struct ResultMessage {
  std::uint64_t index;
  ChaseResult result;
};

using Counter = std::atomic<std::uint64_t>;
static_assert(Counter::is_always_lock_free, "the shared counter must work across processes");

std::runtime_error SystemError(const char* what) {
  return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// The next index to hand out, in memory that forked workers share.
class SharedCounter {
 public:
  SharedCounter() {
    void* memory = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw SystemError("mmap");
    counter_ = new (memory) Counter(0);
  }
  ~SharedCounter() { munmap(counter_, sizeof(Counter)); }
  SharedCounter(const SharedCounter&) = delete;
  SharedCounter& operator=(const SharedCounter&) = delete;

  std::uint64_t Take() { return counter_->fetch_add(1); }

 private:
  Counter* counter_;
};

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

[[noreturn]] void WorkerMain(SharedCounter& counter, std::uint64_t count, int output,
                             const std::function<ChaseResult(std::uint64_t)>& run) {
  int status = 0;
  try {
    for (std::uint64_t index = counter.Take(); index < count; index = counter.Take()) {
      const ResultMessage message{index, run(index)};
      if (!WriteAll(output, &message, sizeof message)) {
        status = 1;
        break;
      }
    }
  } catch (...) {
    status = 1;
  }
  // Leave without flushing stdio buffers copied from the parent.
  _exit(status);
}

struct Worker {
  pid_t pid;
  FileDescriptor input;
  std::string pending;  // bytes of a message not yet complete
};

// Takes what a worker has written; false once it has closed its end.
bool Drain(Worker& worker, std::vector<ChaseResult>& results, std::vector<bool>& seen, std::uint64_t& done) {
  char buffer[4096];
  const ssize_t got = ::read(worker.input.Get(), buffer, sizeof buffer);
  if (got < 0 && errno == EINTR) return true;
  if (got <= 0) return false;
  worker.pending.append(buffer, static_cast<std::size_t>(got));
  std::size_t used = 0;
  for (; worker.pending.size() - used >= sizeof(ResultMessage); used += sizeof(ResultMessage)) {
    ResultMessage message;
    std::memcpy(&message, worker.pending.data() + used, sizeof message);
    if (message.index >= results.size() || seen[message.index]) throw std::runtime_error("a worker sent garbage");
    results[message.index] = message.result;
    seen[message.index] = true;
    ++done;
  }
  worker.pending.erase(0, used);
  return true;
}

}  // namespace

std::vector<ChaseResult> RunInWorkers(std::uint64_t count, int jobs,
                                      const std::function<ChaseResult(std::uint64_t)>& run,
                                      const std::function<void(std::uint64_t)>& progress) {
  SharedCounter counter;
  std::vector<Worker> workers;
  std::fflush(nullptr);
  for (int w = 0; w < jobs; ++w) {
    int ends[2];
    if (::pipe(ends) != 0) throw SystemError("pipe");
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    const pid_t pid = ::fork();
    if (pid < 0) throw SystemError("fork");
    if (pid == 0) {
      readEnd.Close();
      for (Worker& other : workers) other.input.Close();
      WorkerMain(counter, count, writeEnd.Get(), run);
    }
    workers.push_back({pid, std::move(readEnd), {}});
  }

  std::vector<ChaseResult> results(count);
  std::vector<bool> seen(count, false);
  std::uint64_t done = 0;
  std::vector<pollfd> watched;
  std::vector<Worker*> owners;
  for (;;) {
    watched.clear();
    owners.clear();
    for (Worker& worker : workers) {
      if (!worker.input.IsOpen()) continue;
      watched.push_back({worker.input.Get(), POLLIN, 0});
      owners.push_back(&worker);
    }
    if (watched.empty()) break;
    if (::poll(watched.data(), watched.size(), ProgressIntervalMs) < 0 && errno != EINTR) throw SystemError("poll");
    for (std::size_t k = 0; k < watched.size(); ++k) {
      if (watched[k].revents != 0 && !Drain(*owners[k], results, seen, done)) owners[k]->input.Close();
    }
    progress(done);
  }

  bool allExitedWell = true;
  for (const Worker& worker : workers) {
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    allExitedWell = allExitedWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (!allExitedWell || done != count) throw std::runtime_error("a worker process failed");
  return results;
}
