/*
 * Collects frame times in a logarithmic histogram, asks the system for the process's memory, CPU
 * time and age, and puts a run's figures into one JSON object. The main loop feeds FrameStats::Add
 * after each completed step; MakeReport reads the percentiles once the loop is over. It needs the
 * Engine still alive to include the game's and the screen's fields. WriteReport then sends the
 * object to stdout or a file.
 */
#include "app/Report.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/ScreenReport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vp {

int FrameStats::BucketOf(double ms) {
  if (!(ms > kLowestMs)) return 0;  // also NaN
  // The bucket is the number of 1 % steps above kLowestMs: 1 ms is 1000 times the lowest, ln 1000
  // / ln 1.01 is about 694.2, so bucket 694. Times past the last bucket are counted in it.
  int b = static_cast<int>(std::log(ms / kLowestMs) / std::log(kGrowth));
  return std::clamp(b, 0, kBuckets - 1);
}

void FrameStats::Add(double ms) {
  // A bad time still counts as a frame, but as 0, so min_ and max_ stay finite.
  if (!std::isfinite(ms) || ms < 0) ms = 0;
  if (count_ == 0 || ms < min_) min_ = ms;
  if (count_ == 0 || ms > max_) max_ = ms;
  ++counts_[static_cast<size_t>(BucketOf(ms))];
  ++count_;
}

double FrameStats::Percentile(double p) const {
  if (count_ == 0) return 0;
  // With 10 frames p95 gives ceil(9.5) = 10, the slowest one. The clamp keeps the rank at 1 or
  // more for p = 0.
  size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(count_)));
  rank = std::clamp<size_t>(rank, 1, count_);
  size_t seen = 0;
  for (int b = 0; b < kBuckets; ++b) {
    seen += counts_[static_cast<size_t>(b)];
    if (seen >= rank) {
      double mid = kLowestMs * std::pow(kGrowth, b + 0.5);
      // With a single 16 ms frame min_ and max_ are both 16, so the result is exactly 16, not the
      // bucket's middle.
      return std::clamp(mid, min_, max_);
    }
  }
  return max_;
}

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // KiB on Linux
}

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto sec = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return sec(u.ru_utime) + sec(u.ru_stime);
}

double ProcessAgeMs() {
#ifdef __linux__
  // Field 22 of /proc/self/stat: start time in clock ticks since boot.
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto close = stat.rfind(')');  // the command name may hold spaces and parentheses
  if (close != std::string::npos) {
    // Skips the parenthesis and the space after it, so the first word read is field 3.
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i)
      if (i == 22) {
        timespec now{};
        // The boot clock also counts time spent suspended, as the kernel's start time does.
        clock_gettime(CLOCK_BOOTTIME, &now);
        double startS = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        double nowS = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        return std::max(0.0, (nowS - startS) * 1000.0);
      }
  }
#endif
  return -1;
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
  // Runs after the defaults above so that the hook can overwrite them.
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
