/*
 * Compares a reported refresh rate with 60 Hz: 59 and 61 pass, 75 fails.
 */
#include "platform/desktop/vsync_rate.h"

#include <cmath>

namespace platform {
namespace {

constexpr double GameRateHz = 60.0;
constexpr double ToleranceHz = 1.0;

}  // namespace

bool WaitsForRetrace(double refreshHz) { return std::abs(refreshHz - GameRateHz) <= ToleranceHz; }

}  // namespace platform
