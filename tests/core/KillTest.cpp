// Whole launches of the game killed at random moments: a child process starts the persistent
// managers as the app does, then banks bananas, buys power-ups, unlocks rides and completes
// missions, each saved as the game saves it; the parent kills it with SIGKILL at a random
// moment (in the start-up or in play) and starts the game again. Every value whose save had
// returned before the kill must be there, never lower. VP_KILL_ROUNDS sets the number of kills
// (a long campaign); the test run does a short one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/PersistentManagers.h"

namespace {

class KillTest : public CoreFixture {
 protected:
  DataManager* Launch() { return LaunchGame(2); }
  // Everything the test tracks, as a launch reads it back.
  static std::map<std::string, int> Values(DataManager* dm) {
    std::map<std::string, int> v{{"coins", Modules::totalCoin}, {"magnets", Modules::totalMagnet()}};
    const auto& rides = dm->objectUnlockModel_Save.NewObjects;
    for (size_t i = 0; i < rides.size(); ++i)
      v["ride" + std::to_string(i)] = static_cast<int>(rides[i].state);
    const auto& levels = dm->missonOnGameSave.missionLevels;
    for (size_t l = 0; l < levels.size() && l < 3; ++l)
      for (size_t m = 0; m < levels[l].missionInfos.size(); ++m)
        v["mission" + std::to_string(l) + "_" + std::to_string(m)] =
            static_cast<int>(levels[l].missionInfos[m].State);
    return v;
  }
};

// The child's journal: "P key value" before a save starts, "K key value" once it returned.
void Note(int fd, char kind, const std::string& key, int value) {
  const std::string line = std::string(1, kind) + " " + key + " " + std::to_string(value) + "\n";
  if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
}

[[noreturn]] void Play(DataManager* dm, int fd, unsigned seed) {
  std::mt19937 rng(seed);
  auto& rides = dm->objectUnlockModel_Save.NewObjects;
  auto& levels = dm->missonOnGameSave.missionLevels;
  for (;;) {
    switch (rng() % 4) {
      case 0: {  // the end screen banks the run's bananas
        const int coins = Modules::totalCoin + 1 + static_cast<int>(rng() % 50);
        Note(fd, 'P', "coins", coins);
        Modules::totalCoin = coins;
        SaveLoad::SaveTotalCoin();
        Note(fd, 'K', "coins", coins);
        break;
      }
      case 1: {  // the shop sells a magnet: the item is recorded, then paid
        if (Modules::totalCoin < 20) break;
        const int magnets = Modules::totalMagnet() + 1, coins = Modules::totalCoin - 20;
        Note(fd, 'P', "magnets", magnets);
        Modules::totalMagnet() = magnets;
        SaveLoad::SaveTotalMagnet();
        Note(fd, 'K', "magnets", magnets);
        Note(fd, 'P', "coins", coins);
        Modules::totalCoin = coins;
        SaveLoad::SaveTotalCoin();
        Note(fd, 'K', "coins", coins);
        break;
      }
      case 2: {  // a ride unlocks, or its pop-up completes
        const size_t i = rng() % rides.size();
        if (rides[i].state == OBJECT_STATE::Complete) break;
        const int state = static_cast<int>(rides[i].state) + 1;
        const std::string key = "ride" + std::to_string(i);
        Note(fd, 'P', key, state);
        rides[i].state = static_cast<OBJECT_STATE>(state);
        dm->SaveData();
        Note(fd, 'K', key, state);
        break;
      }
      default: {  // a mission of one of the first levels moves on
        const size_t l = rng() % std::min<size_t>(3, levels.size());
        if (levels[l].missionInfos.empty()) break;
        const size_t m = rng() % levels[l].missionInfos.size();
        if (levels[l].missionInfos[m].State == MISSON_STATE::Rewarded) break;
        const int state = static_cast<int>(levels[l].missionInfos[m].State) + 1;
        const std::string key = "mission" + std::to_string(l) + "_" + std::to_string(m);
        Note(fd, 'P', key, state);
        levels[l].missionInfos[m].State = static_cast<MISSON_STATE>(state);
        dm->SaveDataMission();
        Note(fd, 'K', key, state);
        break;
      }
    }
  }
}

TEST_F(KillTest, EverySavedValueSurvivesAKillAtAnyMoment) {
  int rounds = 40;
  if (const char* env = std::getenv("VP_KILL_ROUNDS")) rounds = std::max(1, std::atoi(env));
  std::mt19937 rng(20270102);
  // Per key, the values it may hold after a kill: the last confirmed one and any started since.
  std::map<std::string, std::vector<int>> allowed;
  int killedInPlay = 0, checked = 0;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    engine_.reset();
    vp::PrefStore::ResetShared();  // the child opens its own connection
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const unsigned seed = rng();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
      DataManager* dm = Launch();
      Note(fds[1], 'S', "started", 0);
      Play(dm, fds[1], seed);
    }
    ::close(fds[1]);
    std::string journal;
    char buf[4096];
    if (rng() % 4 == 0) {
      // Anywhere from the first instruction of the start-up on.
      ::usleep(std::uniform_int_distribution<int>(0, 80000)(rng));
    } else {
      // In play: once the start-up is over, a moment into the saving.
      while (journal.find("S started") == std::string::npos) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        journal.append(buf, static_cast<size_t>(n));
      }
      ::usleep(std::uniform_int_distribution<int>(0, 20000)(rng));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) journal.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    std::istringstream in(journal);
    char kind = 0;
    std::string key;
    int value = 0;
    while (in >> kind >> key >> value) {
      if (kind == 'S') ++killedInPlay;
      if (kind == 'P') {
        auto [it, fresh] = allowed.try_emplace(key, std::vector<int>{0});  // never saved: its default
        it->second.push_back(value);
      }
      if (kind == 'K') allowed[key] = {value};
    }

    DataManager* dm = Launch();
    for (const auto& [k, v] : Values(dm)) {
      auto it = allowed.find(k);
      if (it == allowed.end()) continue;  // never saved yet
      ++checked;
      const auto& ok = it->second;
      EXPECT_NE(std::find(ok.begin(), ok.end(), v), ok.end())
          << "round " << round << ": " << k << " = " << v << ", last saved " << ok.front();
      // What is read back is now the value on disk.
      allowed[k] = {v};
    }
  }
  EXPECT_GT(killedInPlay, rounds / 2) << "most kills should land after the start-up";
  EXPECT_GT(checked, 0);
  RecordProperty("kills", rounds);
  RecordProperty("killed_in_play", killedInPlay);
  std::printf("kills: %d (%d in play, %d at start-up); values checked: %d\n", rounds, killedInPlay,
              rounds - killedInPlay, checked);
}

}  // namespace
