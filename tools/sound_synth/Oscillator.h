#pragma once
#include <cstdint>

#include "tools/sound_synth/SoundDefs.h"

namespace vp::tools {

// Naive waveforms with a phase accumulator; the noise is a seeded xorshift so
// every build writes the same bytes.
class Oscillator {
 public:
  Oscillator(Wave wave, double duty, uint32_t seed) : wave_(wave), duty_(duty), noise_(seed ? seed : 1u) {}
  // Advances by one sample of the given frequency and returns -1..1.
  double Next(double freq, double sampleRate);
  double Noise();

 private:
  Wave wave_;
  double duty_;
  double phase_ = 0.0;
  uint32_t noise_;
  double held_ = 0.0;  // sample-and-hold value for pitched noise
};

}  // namespace vp::tools
