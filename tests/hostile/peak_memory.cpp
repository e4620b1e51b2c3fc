#include "tests/hostile/peak_memory.h"

#include <fstream>
#include <string>

namespace {

long residentAtReset = 0;

long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

bool ClearPeak() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

}  // namespace

void ResetPeakMemory() {
  ClearPeak();
  residentAtReset = StatusKb("VmRSS");
}

long PeakGrowthMb() { return (StatusKb("VmHWM") - residentAtReset) / 1024; }

bool PeakMemoryIsMeaningful() {
  static const bool resettable = ClearPeak() && StatusKb("VmHWM") >= 0;
  return !Sanitized && resettable;
}
