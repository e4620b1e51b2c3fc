/*
 * Builds the trace table's text, then times one chase with MaxAgents on both sides, and passes
 * both results to the page in a single call at the end.
 */
#include "web/chase_checks.h"

#include <emscripten.h>

#include <string>

#include "sim/chase_state.h"
#include "tools/trace_table/trace_table.h"

// clang-format off
EM_JS(void, murvello_chases_done, (const char* table, const char* captures, double chaseMs), {
  Module.murvelloChasesDone(UTF8ToString(table), UTF8ToString(captures), chaseMs);
});
// clang-format on

void RunChaseChecks(std::uint32_t seed) {
  std::string table;
  for (const TraceCase& chase : TraceTable()) {
    table += TraceLine(chase);
    // Lets the page answer between chases.
    emscripten_sleep(0);
  }
  // Started after the table, so neither its chases nor the sleeps count.
  const double start = emscripten_get_now();
  const std::string captures = ChaseCaptures({seed, MaxAgents, MaxAgents}, HourOfFrames);
  murvello_chases_done(table.c_str(), captures.c_str(), emscripten_get_now() - start);
}
