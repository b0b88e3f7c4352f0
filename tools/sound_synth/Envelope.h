#pragma once

namespace vp::tools {

// ADSR with curved decay/release so nothing clicks: linear attack, the decay
// and release ease into their target with zero slope.
class Envelope {
 public:
  Envelope(double attack, double decay, double sustain, double release)
      : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}
  // Level at time t after the note started, when the gate lifts at `gate`.
  double Level(double t, double gate) const;
  double Release() const { return release_; }

 private:
  double Held(double t) const;
  double attack_, decay_, sustain_, release_;
};

}  // namespace vp::tools
