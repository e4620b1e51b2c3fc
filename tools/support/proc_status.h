// One field of /proc/self/status, in kB (VmRSS, VmHWM, ...); -1 when absent.
#pragma once

#include <fstream>
#include <string>

inline long ProcessStatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(prefix)) return std::stol(line.substr(prefix.size()));
  }
  return -1;
}
