#pragma once
// Figures of a run, written as one JSON object by --report.
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace vp {

class FrameStats {
 public:
  void Add(double ms) { ms_.push_back(ms); }
  size_t count() const { return ms_.size(); }
  // Nearest-rank percentile (0 when empty).
  double Percentile(double p) const;

 private:
  std::vector<double> ms_;
};

double PeakRssMb();
Json MakeReport(const FrameStats& stats, long frames, double simSeconds, double wallSeconds);
bool WriteReport(const Json& report, const std::string& target);

}  // namespace vp
