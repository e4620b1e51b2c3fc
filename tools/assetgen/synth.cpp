/*
 * Computes envelope gain, pitch and oscillator samples as pure functions of their arguments; the
 * caller advances the phase.
 */
#include "tools/assetgen/synth.h"

#include <cmath>

namespace assetgen {
namespace {

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(Pi * x); }

// Smooths the jump of a naive waveform that wraps at phase 0.
double PolyBlep(double phase, double step) {
  // The correction spans one step on either side of the wrap: it runs from -1 at phase 0 up to 0,
  // and from 0 up to 1 just before the wrap.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double Envelope::At(double t, double hold) const {
  if (t < 0.0 || t >= hold + release) return 0.0;
  double gain = t < attack ? RaisedCosine(t / attack) : 1.0;
  if (t >= attack) gain = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  // The release scales whatever gain was reached, so a hold shorter than the attack fades without
  // a jump.
  if (t >= hold) gain *= 1.0 - RaisedCosine((t - hold) / release);
  return gain;
}

double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

double PulseWave(double phase, double phaseStep, double duty) {
  const double naive = phase < duty ? 1.0 : -1.0;
  // The falling edge is shifted to phase 0 for its correction: with duty 0.25, phase 0.25 becomes
  // Wrap(1.0) = 0.
  return naive + PolyBlep(phase, phaseStep) - PolyBlep(Wrap(phase - duty + 1.0), phaseStep);
}

double SawWave(double phase, double phaseStep) { return 2.0 * phase - 1.0 - PolyBlep(phase, phaseStep); }

LowPass::LowPass(double cutoffHz) : coefficient(1.0 - std::exp(-2.0 * Pi * cutoffHz / SampleRate)) {}

}  // namespace assetgen
