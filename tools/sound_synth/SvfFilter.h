#pragma once
#include "tools/sound_synth/SoundDefs.h"

namespace vp::tools {

// Topology-preserving state-variable filter: stable while the cutoff moves.
class SvfFilter {
 public:
  explicit SvfFilter(FilterKind kind) : kind_(kind) {}
  double Process(double in, double cutoff, double q, double sampleRate);

 private:
  FilterKind kind_;
  double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace vp::tools
