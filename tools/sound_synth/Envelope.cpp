#include "tools/sound_synth/Envelope.h"

#include <algorithm>

namespace vp::tools {
namespace {
double EaseOut(double x) {
  const double u = 1.0 - std::clamp(x, 0.0, 1.0);
  return u * u * u;
}
}  // namespace

double Envelope::Held(double t) const {
  // A minimum attack of 1 ms keeps square and saw onsets from clicking.
  const double a = std::max(attack_, 0.001);
  if (t < a) return t / a;
  if (decay_ <= 0.0) return sustain_;
  return sustain_ + (1.0 - sustain_) * EaseOut((t - a) / decay_);
}

double Envelope::Level(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return Held(t);
  const double r = std::max(release_, 0.002);
  if (t >= gate + r) return 0.0;
  return Held(gate) * EaseOut((t - gate) / r);
}

}  // namespace vp::tools
