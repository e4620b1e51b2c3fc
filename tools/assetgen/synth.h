// Building blocks of the synthesised sounds: noise, envelopes, oscillators
// and filters. Everything is deterministic: the same call gives the same
// samples on every run.
#pragma once

#include <cstdint>

namespace assetgen {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

// xorshift32: white noise that repeats exactly from its seed.
struct Noise {
  std::uint32_t state;
  explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  // Uniform in -1..1.
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1.0;
  }
};

// Gain at time t (seconds) of a sound held for `hold` seconds: a raised-cosine
// attack, an exponential decay towards `sustain` with time constant `decay`,
// and a raised-cosine release after the hold. Zero before 0 and after
// hold + release, so nothing starts or stops with a click.
struct Envelope {
  double attack;
  double decay;
  double sustain;
  double release;
  double At(double t, double hold) const;
  double Length(double hold) const { return hold + release; }
};

double Frequency(int midiNote);

// Band-limited (polyBLEP) oscillators; phase is in cycles, 0..1.
double PulseWave(double phase, double phaseStep, double duty);
double SawWave(double phase, double phaseStep);

// One-pole low-pass and high-pass filters.
struct LowPass {
  double coefficient;
  double state = 0.0;
  explicit LowPass(double cutoffHz);
  double operator()(double x) { return state += coefficient * (x - state); }
};

struct HighPass {
  LowPass low;
  explicit HighPass(double cutoffHz) : low(cutoffHz) {}
  double operator()(double x) { return x - low(x); }
};

}  // namespace assetgen
