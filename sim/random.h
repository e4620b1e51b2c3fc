// The one thing the simulation takes from outside: random numbers. The game
// passes the platform's generator, the lab one generator per worker, the
// tests a script.
#pragma once

class RandomSource {
 public:
  // A uniform integer 0..n inclusive.
  virtual int UpTo(int n) = 0;

 protected:
  ~RandomSource() = default;
};
