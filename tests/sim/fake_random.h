// A stand-in for the simulation's one outside call: RandomUpTo answers from
// a script and records its arguments.
#pragma once

#include <initializer_list>
#include <vector>

namespace fake {

// Values the next RandomUpTo calls return, in order. A draw beyond the
// script fails the running test and returns 0.
void ScriptDraws(std::initializer_list<int> values);
// The n of every RandomUpTo call since the last reset, in call order.
const std::vector<int>& DrawArguments();
// Scripted values no call has taken yet.
int UnusedDraws();
void ResetDraws();

}  // namespace fake
