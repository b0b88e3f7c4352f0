#include "app/Report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/ScreenReport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vp {

double FrameStats::Percentile(double p) const {
  if (ms_.empty()) return 0;
  std::vector<double> s = ms_;
  std::sort(s.begin(), s.end());
  size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(s.size())));
  rank = std::clamp<size_t>(rank, 1, s.size());
  return s[rank - 1];
}

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // KiB on Linux
}

static double Round3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

Json MakeReport(const FrameStats& stats, long frames, double simSeconds, double wallSeconds) {
  Json r = Json::object();
  r["frames"] = frames;
  r["sim_seconds"] = Round3(simSeconds);
  r["wall_seconds"] = Round3(wallSeconds);
  r["frame_ms_p50"] = Round3(stats.Percentile(50));
  r["frame_ms_p95"] = Round3(stats.Percentile(95));
  r["frame_ms_p99"] = Round3(stats.Percentile(99));
  r["peak_rss_mb"] = Round3(PeakRssMb());
  // Run fields; the game fills them in once a run exists.
  r["outcome"] = "None";
  r["level"] = 0;
  r["metres"] = 0;
  r["progress"] = 0;
  r["bananas"] = 0;
  r["stars"] = 0;
  r["deaths"] = 0;
  if (Engine::Exists() && Engine::Get().reportExtras) Engine::Get().reportExtras(r);
  ScreenReport::AddTo(r);
  return r;
}

bool WriteReport(const Json& report, const std::string& target) {
  std::string text = report.dump() + "\n";
  if (target == "-") {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  std::ofstream out(target);
  if (!out) {
    Log::Error("cannot write report ", target);
    return false;
  }
  out << text;
  return static_cast<bool>(out);
}

}  // namespace vp
