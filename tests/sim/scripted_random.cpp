/*
 * Takes answers from the front of a queue and logs each n first, so an unscripted draw is recorded
 * as well as failed.
 */
#include "tests/sim/scripted_random.h"

#include <gtest/gtest.h>

void ScriptedRandom::Script(std::initializer_list<int> values) { scripted_.insert(scripted_.end(), values); }

void ScriptedRandom::Reset() {
  scripted_.clear();
  arguments_.clear();
}

int ScriptedRandom::UpTo(int n) {
  arguments_.push_back(n);
  if (scripted_.empty()) {
    ADD_FAILURE() << "unscripted draw UpTo(" << n << ")";
    return 0;
  }
  const int value = scripted_.front();
  scripted_.pop_front();
  return value;
}
