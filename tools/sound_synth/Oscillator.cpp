/*
 * Produces one waveform sample per call from a running phase, and reuses that phase as the clock
 * that decides when pitched noise takes a fresh random value.
 */
#include "tools/sound_synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace vp::tools {

// The state starts nonzero and xorshift never turns a nonzero state into zero, so the noise cannot
// get stuck.
double Oscillator::Noise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return static_cast<double>(noise_) / 2147483647.5 - 1.0;
}

double Oscillator::Next(double freq, double sampleRate) {
  const double p = phase_;
  phase_ += freq / sampleRate;
  const bool wrapped = phase_ >= 1.0;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * p);
    case Wave::Square:
      return p < duty_ ? 1.0 : -1.0;
    case Wave::Saw:
      return 2.0 * p - 1.0;
    case Wave::Triangle:
      return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Wave::Noise:
      // Above a few kHz plain white noise; lower "pitches" hold each value longer.
      if (freq >= 8000.0) return Noise();
      if (wrapped || held_ == 0.0) held_ = Noise();
      return held_;
  }
  return 0.0;
}

}  // namespace vp::tools
