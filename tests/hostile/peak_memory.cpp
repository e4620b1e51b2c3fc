/*
 * Measures how far memory use climbs between a reset and a later query. With AddressSanitizer,
 * hooks on malloc and free keep a running byte count and its maximum; otherwise the figures come
 * from the kernel's process status. Call ResetPeakMemory first, since it stores the baseline
 * PeakGrowthMb subtracts.
 */
#include "tests/hostile/peak_memory.h"

#include <atomic>
#include <cstddef>
#include <fstream>

#include "tools/support/proc_status.h"

#if defined(__SANITIZE_ADDRESS__)
#define MURVELLO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MURVELLO_SANITIZED 1
#endif
#endif

namespace {
constexpr long KbPerMb = 1024;
constexpr long BytesPerMb = 1024 * 1024;
}  // namespace

#ifdef MURVELLO_SANITIZED

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace {

std::atomic<long> heapBytes{0};
std::atomic<long> heapPeak{0};
long heapAtReset = 0;

void OnMalloc(const volatile void*, std::size_t size) {
  const long now = heapBytes += static_cast<long>(size);
  long peak = heapPeak.load();
  // A failed exchange reloads peak, so the loop also ends once another thread has stored a higher
  // value.
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
  }
}

void OnFree(const volatile void* p) { heapBytes -= static_cast<long>(__sanitizer_get_allocated_size(p)); }

}  // namespace

void ResetPeakMemory() {
  // Installed once, at the first reset. Blocks allocated earlier were not counted, yet freeing
  // them subtracts, so heapBytes may go negative; only differences matter.
  static const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
  (void)installed;
  heapAtReset = heapBytes;
  heapPeak = heapAtReset;
}

long PeakGrowthMb() { return (heapPeak - heapAtReset) / BytesPerMb; }

#else

namespace {
long residentAtReset = 0;
}  // namespace

// Writing 5 to clear_refs resets the kernel's VmHWM to the current VmRSS.
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
  residentAtReset = ProcessStatusKb("VmRSS");
}

long PeakGrowthMb() { return (ProcessStatusKb("VmHWM") - residentAtReset) / KbPerMb; }

#endif
