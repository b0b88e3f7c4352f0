// Saved-state costs: a guarded (durable) save, loading the whole saved state, and loading the
// two model files. Each runs in its own temporary data folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// Points the data folder at an empty directory and drops the shared store on entry and exit, so no
// state passes between benchmarks. Declare it before anything that uses the store or the engine:
// locals are destroyed in reverse order, so those go before the folder does.
struct Sandbox {
  explicit Sandbox(const char* name) {
    // The process id keeps simultaneous runs apart, and the name separates benchmarks within one
    // run.
    dir = fs::temp_directory_path() / ("vp-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    vp::Paths::SetDataDir(dir);
    vp::PrefStore::ResetShared();
    vp::Log::SetQuiet(true);
  }
  ~Sandbox() {
    // The store is dropped before its folder is deleted.
    vp::PrefStore::ResetShared();
    fs::remove_all(dir);
  }
  fs::path dir;
};

// Sorts the caller's samples in place, so their time order is lost. The early return for no
// samples keeps the indices below in range.
void ReportPercentiles(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  // With 400 samples this is index 200, the upper of the two middle values; p99 below is index
  // 396, which leaves three slower samples above it.
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_GuardedSave(benchmark::State& state) {
  Sandbox box("save");
  std::vector<double> us;
  int i = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // The counter makes each saved value differ from the one before, so no iteration rewrites
    // identical data.
    SaveLoadData::SaveData(SaveID::TotalCoin, std::to_string(++i), true);
    // The end time is read before push_back runs, so growing the vector is not in the sample,
    // though it does count in the library's own mean.
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  ReportPercentiles(state, us);
}
// A fixed count, so the percentiles rest on 400 samples in every run.
BENCHMARK(BM_GuardedSave)->Iterations(400)->Unit(benchmark::kMicrosecond);

// Every guarded and plain key present, as after long play.
void FillStore(DataManager& dm) {
  // Loads the Modules fields first, because the savers without arguments take their values from
  // there; totalCoin is then set before its own saver runs.
  Modules::GetSaveData();
  Modules::totalCoin = 123456;
  SaveLoad::SaveTotalCoin();
  for (auto* save :
       {SaveLoad::SaveTotalMagnet,      SaveLoad::SaveTotal2XBanana, SaveLoad::SaveTotalProtect,
        SaveLoad::SaveTotalReborn,      SaveLoad::SaveLevelMagnet,   SaveLoad::SaveLevel2XBanana,
        SaveLoad::SaveLevelProtect,     SaveLoad::SaveLevelSuft,     SaveLoad::SaveLevelRhino,
        SaveLoad::SaveLevelCarpet,      SaveLoad::SaveLevelBoar,     SaveLoad::SaveLevelSkateboard,
        SaveLoad::SaveLevelJetpack,     SaveLoad::SaveLevelPogo,     SaveLoad::SaveLevelBird,
        SaveLoad::SaveExpPlayer,        SaveLoad::SaveHighScore,     SaveLoad::SaveFirstRecharge,
        SaveLoad::SaveGetFirstRecharge, SaveLoad::SaveRateApp,       SaveLoad::SaveFirstTutorial,
        SaveLoad::SaveLuckyCharm,       SaveLoad::SaveGoldenBanana,  SaveLoad::SaveRemoveAds,
        SaveLoad::SaveMegaSale,         SaveLoad::SaveWaterBounce,   SaveLoad::SaveAirBounce,
        SaveLoad::SaveAudioSetting,     SaveLoad::SaveCodeLanguage})
    save();
  std::vector<int> levels(60, 3);
  SaveLoad::SaveLevelData(levels);
  SaveLoad::SaveTaskState(std::vector<int>(88, 2));
  // These savers take the value as an argument, so all 14 counters get the same number.
  for (auto* save : {SaveLoad::SaveCollectStar, SaveLoad::SavePassLevel, SaveLoad::SaveCollectMagnet,
                     SaveLoad::SaveCollectProtect, SaveLoad::SaveCollect2XBanana, SaveLoad::SaveRunMarathon,
                     SaveLoad::SaveCollectFlying, SaveLoad::SaveRunFlying, SaveLoad::SaveCollectSkateboard,
                     SaveLoad::SaveRunSkateboard, SaveLoad::SaveCollectRhino, SaveLoad::SaveRunRhino,
                     SaveLoad::SaveCollectStupidBird, SaveLoad::SaveRunStupidBird})
    save(4321);
  // In a fresh folder the stored day is 0, which matches no day of the month, so the whole new-day
  // branch runs and writes its keys.
  dm.SetBonusNewDay();
  vp::PrefStore::Get().Save();
}

void BM_GetSaveDataFullStore(benchmark::State& state) {
  Sandbox box("getsavedata");
  vp::EngineScope engine;
  DataManager* dm = engine->CreateGameObject("Managers")->AddComponent<DataManager>();
  FillStore(*dm);
  for (auto _ : state) {
    Modules::GetSaveData();
    benchmark::DoNotOptimize(Modules::dataLevel.data());
  }
}
BENCHMARK(BM_GetSaveDataFullStore)->Unit(benchmark::kMicrosecond);

void BM_LoadBothModelFiles(benchmark::State& state) {
  Sandbox box("models");
  vp::EngineScope engine;
  DataManager* dm = engine->CreateGameObject("Managers")->AddComponent<DataManager>();
  // A full mission model: 60 levels of three missions with their rewards.
  dm->missonOnGameSave.missionLevels.clear();
  for (int lv = 1; lv <= 60; ++lv) {
    MissionLevel l(lv, std::vector<MissionInfo>(
                           3, MissionInfo(MISSION_TYPE::CollectBanana, 50, MISSON_STATE::Rewarded, {})));
    // Rewards are added before push_back, which copies the level.
    l.AddItemRewards();
    dm->missonOnGameSave.missionLevels.push_back(l);
  }
  dm->missonOnGame = dm->missonOnGameSave;
  // Writes both model files, so the loop below has something to read.
  dm->SaveData();
  // LoadData resets the models instead of reading files while Modules::tutorial() is true, so this
  // key is set before the loop.
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  for (auto _ : state) {
    dm->LoadData();
    benchmark::DoNotOptimize(dm->missonOnGameSave.missionLevels.data());
  }
  state.counters["mission_file_bytes"] =
      static_cast<double>(fs::file_size(DataManager::ModelPath(SaveID::SaveMissionOnGameModel)));
}
BENCHMARK(BM_LoadBothModelFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
