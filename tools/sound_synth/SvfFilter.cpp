/*
 * Filters one sample per call and returns the low, high or band output that the kind selects. Two
 * integrator states carry over between calls, so each stream needs its own object, fed in sample
 * order.
 */
#include "tools/sound_synth/SvfFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vp::tools {

double SvfFilter::Process(double in, double cutoff, double q, double sampleRate) {
  if (kind_ == FilterKind::None) return in;
  // The ceiling keeps the tangent's angle below pi/2, where it would blow up: at 44100 Hz the
  // cutoff stops at 19845 Hz.
  const double fc = std::clamp(cutoff, 10.0, sampleRate * 0.45);
  const double g = std::tan(std::numbers::pi * fc / sampleRate);
  const double k = 1.0 / std::max(q, 0.1);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (kind_) {
    case FilterKind::LowPass:
      return v2;
    case FilterKind::HighPass:
      return in - k * v1 - v2;
    case FilterKind::BandPass:
      return v1;
    case FilterKind::None:
      break;
  }
  return in;
}

}  // namespace vp::tools
