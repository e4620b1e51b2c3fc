/*
 * Redraws a single stderr line in place, led by a carriage return, each time Update is told how
 * many are done. Calls in the first second or within 100 ms of the last drawing return early, so a
 * caller can report every item.
 */
#include "tools/lab/progress.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr auto QuietStart = std::chrono::seconds(1);
constexpr auto RedrawInterval = std::chrono::milliseconds(100);
constexpr int BarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::uint64_t total)
    : total_(total), enabled_(isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

ProgressBar::~ProgressBar() {
  // Leave the terminal line clean for what follows.
  if (drawn_) std::fprintf(stderr, "\r%*s\r", BarWidth + 40, "");
}

void ProgressBar::Update(std::uint64_t done) {
  const auto now = Clock::now();
  const auto elapsed = now - start_;
  if (!enabled_ || elapsed < QuietStart || total_ == 0 || now - lastDrawn_ < RedrawInterval) return;
  lastDrawn_ = now;
  // The test for a zero total above guards this division. 30 of 120 done fills 30 * 40 / 120 = 10
  // places.
  const int filled = static_cast<int>(done * BarWidth / total_);
  const double seconds = std::chrono::duration<double>(elapsed).count();
  const std::string bar = std::string(filled, '#') + std::string(BarWidth - filled, ' ');
  std::fprintf(stderr, "\r[%s] %llu/%llu chases, %.0f s", bar.c_str(), static_cast<unsigned long long>(done),
               static_cast<unsigned long long>(total_), seconds);
  // The time left at the pace so far.
  if (done > 0) {
    // 25 of 100 done in 10 s leaves 10 * 75 / 25 = 30 s. The trailing spaces cover the end of a
    // longer text drawn before.
    std::fprintf(stderr, ", about %.0f s left  ", seconds * static_cast<double>(total_ - done) / done);
  }
  std::fflush(stderr);
  drawn_ = true;
}
