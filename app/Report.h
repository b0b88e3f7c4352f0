#pragma once
// Figures of a run, written as one JSON object by --report.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Json.h"

namespace vp {

// Frame times as a histogram of fixed size, so an hour-long run costs no more memory than a
// short one. Buckets grow by 1 % from 1 µs to a minute; a percentile is the middle of its
// bucket (within half a percent of the true value) clamped to the smallest and largest time.
class FrameStats {
 public:
  void Add(double ms);
  size_t count() const { return count_; }
  // Nearest-rank percentile (0 when empty).
  double Percentile(double p) const;
  double max() const { return count_ ? max_ : 0; }

  static constexpr double kLowestMs = 0.001;
  static constexpr double kGrowth = 1.01;
  static constexpr int kBuckets = 1802;  // kLowestMs * kGrowth^kBuckets > 60 s

 private:
  static int BucketOf(double ms);
  std::array<uint32_t, kBuckets> counts_{};
  size_t count_ = 0;
  double min_ = 0, max_ = 0;
};

double PeakRssMb();
// Process CPU time (user + system) since start, in seconds.
double ProcessCpuSeconds();
// Milliseconds since the process started (kernel start time, 10 ms steps); -1 when unknown.
double ProcessAgeMs();
Json MakeReport(const FrameStats& stats, long frames, double simSeconds, double wallSeconds);
bool WriteReport(const Json& report, const std::string& target);

}  // namespace vp
