/*
 * Answers RandomUpTo from a queue shared by the whole test program, so values left unused stay for
 * the next test unless ResetDraws runs.
 */
#include <deque>

#include <gtest/gtest.h>

#include "sim/random.h"
#include "tests/sim/fake_random.h"

namespace {
std::deque<int> scripted;
std::vector<int> arguments;
}  // namespace

namespace fake {

void ScriptDraws(std::initializer_list<int> values) { scripted.insert(scripted.end(), values); }

const std::vector<int>& DrawArguments() { return arguments; }

int UnusedDraws() { return static_cast<int>(scripted.size()); }

void ResetDraws() {
  scripted.clear();
  arguments.clear();
}

}  // namespace fake

int RandomUpTo(int n) {
  arguments.push_back(n);
  if (scripted.empty()) {
    // ADD_FAILURE does not end the test, so a value must still be returned.
    ADD_FAILURE() << "unscripted RandomUpTo(" << n << ")";
    return 0;
  }
  const int value = scripted.front();
  scripted.pop_front();
  return value;
}
