// Under Wine the working set is the resident memory of Wine's process for
// the program, and the handles are those Wine's server keeps for it.
#include <windows.h>
// After windows.h, whose types they need.
#include <psapi.h>
#include <tlhelp32.h>

#include <memory>

#include "bench/process_usage.h"

const char OpenFilesName[] = "handles";

namespace {

constexpr SIZE_T BytesPerKb = 1024;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Snapshot = std::unique_ptr<void, HandleCloser>;

PROCESS_MEMORY_COUNTERS MemoryCounters() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return {};
  return counters;
}

long Threads() {
  const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (taken == INVALID_HANDLE_VALUE) return -1;
  const Snapshot snapshot(taken);
  const DWORD self = GetCurrentProcessId();
  long count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    count += entry.th32OwnerProcessID == self;
  }
  return count;
}

}  // namespace

ProcessUsage MeasureProcess() {
  DWORD handles = 0;
  const bool counted = GetProcessHandleCount(GetCurrentProcess(), &handles);
  return {static_cast<long>(MemoryCounters().WorkingSetSize / BytesPerKb), counted ? static_cast<int>(handles) : -1,
          Threads()};
}

long PeakRssKb() { return static_cast<long>(MemoryCounters().PeakWorkingSetSize / BytesPerKb); }
