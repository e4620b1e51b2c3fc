// Bends an agent's velocity towards its heading. Inline, so that the passes'
// loops over every agent each frame run without a call per agent.
#pragma once

#include "sim/chase_state.h"
#include "sim/distance.h"

// Above factor × topSpeed the speed limit pulls the agent back.
constexpr float UrgentFactor = 1.0f;
constexpr float RelaxedFactor = 0.5f;

constexpr double Damping = 0.97;
constexpr double PushDivisor = 300;
// The limit pulls the speed 2% of the way towards half the top speed,
// whatever the factor.
constexpr double LimitRetain = 0.98;
constexpr double LimitCruiseShare = 0.5;

inline float Damped(float velocity, double push) {
  if ((push > 0 && velocity < 0) || (push < 0 && velocity > 0)) {
    return static_cast<float>(velocity * Damping);
  }
  return velocity;
}

// Damps a component running against the heading, pushes by topSpeed / 300
// along the heading and softly limits the speed. Does not move the agent.
// (dirX, dirY) is the direction of its heading, as DirX and DirY give it.
inline void Steer(Motion& agent, float factor, float dirX, float dirY) {
  const double ax = static_cast<double>(dirX) * agent.topSpeed;
  const double ay = static_cast<double>(dirY) * agent.topSpeed;

  agent.vx = Damped(agent.vx, ax);
  agent.vy = Damped(agent.vy, ay);
  agent.vx = static_cast<float>(agent.vx + ax / PushDivisor);
  agent.vy = static_cast<float>(agent.vy + ay / PushDivisor);

  const float speed = Length(agent.vx, agent.vy);
  if (static_cast<double>(factor) * agent.topSpeed < speed) {
    const float q = static_cast<float>(agent.topSpeed * LimitCruiseShare / speed);
    const double k = q + (1.0 - q) * LimitRetain;
    agent.vx = static_cast<float>(agent.vx * k);
    agent.vy = static_cast<float>(agent.vy * k);
  }
}

// Moves the agent by its velocity.
inline void Move(Motion& agent) {
  agent.x = static_cast<float>(static_cast<double>(agent.x) + agent.vx);
  agent.y = static_cast<float>(static_cast<double>(agent.y) + agent.vy);
}
