// A random source for the rule tests: answers from a script and records the
// n of every draw.
#pragma once

#include <deque>
#include <initializer_list>
#include <vector>

#include "sim/random.h"

class ScriptedRandom final : public RandomSource {
 public:
  // Values the next draws return, in order. A draw beyond the script fails
  // the running test and returns 0.
  void Script(std::initializer_list<int> values);
  // The n of every draw since the last reset, in call order.
  const std::vector<int>& Arguments() const { return arguments_; }
  // Scripted values no draw has taken yet.
  int Unused() const { return static_cast<int>(scripted_.size()); }
  void Reset();

  int UpTo(int n) override;

 private:
  std::deque<int> scripted_;
  std::vector<int> arguments_;
};
