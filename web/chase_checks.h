// For the page test: the trace table and one whole chase's captures, run in
// the page's own module so that they prove the browser's arithmetic.
#pragma once

#include <cstdint>

// Runs them and hands both texts to the page (Module.murvelloChasesDone),
// with the milliseconds the whole chase took (a benchmark figure).
void RunChaseChecks(std::uint32_t seed);
