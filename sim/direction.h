// The direction an agent is pushed along, as every rule takes it: the cosine
// and sine of its heading, each rounded to single precision.
#pragma once

#include "sim/chase_state.h"
#include "sim/exact_maths.h"

inline float DirX(const Motion& agent) {
  float cosine;
  float sine;
  ExactCosSin(agent.heading, cosine, sine);
  return cosine;
}

inline float DirY(const Motion& agent) {
  float cosine;
  float sine;
  ExactCosSin(agent.heading, cosine, sine);
  return sine;
}
