// Cost of a durable preference-store save (the one disk wait a frame may take).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"

namespace fs = std::filesystem;

namespace {

// A store of realistic size (a few hundred keys) in a fresh temp folder, removed afterwards.
class TempStore {
 public:
  explicit TempStore(const char* name)
      : dir_(fs::temp_directory_path() / ("vp-prefbench-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::make_unique<vp::PrefStore>(dir_ / "prefs.db");
    for (int i = 0; i < 300; ++i) store_->SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    store_->Save();
  }
  ~TempStore() {
    store_.reset();
    fs::remove_all(dir_);
  }
  vp::PrefStore& store() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<vp::PrefStore> store_;
};

double Percentile(const std::vector<double>& v, double q) {
  if (v.empty()) return 0;
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  size_t i = static_cast<size_t>(q * static_cast<double>(s.size() - 1) + 0.5);
  return s[std::min(i, s.size() - 1)];
}

// One repetition is one save, so the statistics over repetitions are per-save figures.
void BM_SaveOneKey(benchmark::State& state) {
  static TempStore temp("one");
  int n = 0;
  for (auto _ : state) {
    temp.store().SetInt("coins", ++n);
    if (!temp.store().Save()) state.SkipWithError("save failed");
  }
}

void BM_Save50Keys(benchmark::State& state) {
  static TempStore temp("fifty");
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (int k = 0; k < 50; ++k) temp.store().SetInt("k" + std::to_string(k), n + k);
    if (!temp.store().Save()) state.SkipWithError("save failed");
  }
}

void Durable(benchmark::internal::Benchmark* b) {
  b->Iterations(1)
      ->Repetitions(300)
      ->UseRealTime()  // the cost is waiting for the disk, not CPU
      ->Unit(benchmark::kMicrosecond)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return Percentile(v, 1.0); });
}

BENCHMARK(BM_SaveOneKey)->Apply(Durable);
BENCHMARK(BM_Save50Keys)->Apply(Durable);

}  // namespace

BENCHMARK_MAIN();
