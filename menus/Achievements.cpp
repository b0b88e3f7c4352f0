/*
 * Tracks the player's tasks and levels in static lists built from one catalogue file, with the
 * progress kept through SaveLoad. Load builds the lists first, then lays the saved states and
 * counters over them, so it has to run before gameplay reports anything. A task in state 1 is
 * open, 2 is done and waiting for its reward, 3 is claimed. The CheckTask calls move 1 to 2,
 * GetRewardTask moves 2 to 3 and opens the task that follows. Passed levels are a running total in
 * numPassLevel; the other kinds count from zero for each task.
 */
#include "menus/Achievements.h"

#include <array>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {

using Load = int (*)();
using Save = void (*)(int);

struct KindIo {
  Load load;
  Save save;
};

// Saved counter of each kind with tasks, in TypeTask order (PassLevel is numPassLevel).
const std::array<KindIo, Achievements::kKindsWithTasks>& Io() {
  // Rows are picked by the number of the kind, so a swapped row would store one kind's progress
  // under another. A row left out would leave null functions at the end, which Load and
  // SaveCounter would call.
  static const std::array<KindIo, Achievements::kKindsWithTasks> io{{
      {SaveLoad::LoadCollectStar, SaveLoad::SaveCollectStar},
      {SaveLoad::LoadPassLevel, SaveLoad::SavePassLevel},
      {SaveLoad::LoadCollectMagnet, SaveLoad::SaveCollectMagnet},
      {SaveLoad::LoadCollectProtect, SaveLoad::SaveCollectProtect},
      {SaveLoad::LoadCollect2XBanana, SaveLoad::SaveCollect2XBanana},
      {SaveLoad::LoadRunMarathon, SaveLoad::SaveRunMarathon},
      {SaveLoad::LoadCollectFlying, SaveLoad::SaveCollectFlying},
      {SaveLoad::LoadRunFlying, SaveLoad::SaveRunFlying},
      {SaveLoad::LoadCollectSkateboard, SaveLoad::SaveCollectSkateboard},
      {SaveLoad::LoadRunSkateboard, SaveLoad::SaveRunSkateboard},
      {SaveLoad::LoadCollectRhino, SaveLoad::SaveCollectRhino},
      {SaveLoad::LoadRunRhino, SaveLoad::SaveRunRhino},
      {SaveLoad::LoadCollectStupidBird, SaveLoad::SaveCollectStupidBird},
      {SaveLoad::LoadRunStupidBird, SaveLoad::SaveRunStupidBird},
  }};
  return io;
}

std::array<Achievements::Counter, Achievements::kKindsWithTasks>& Counters() {
  static std::array<Achievements::Counter, Achievements::kKindsWithTasks> c{};
  return c;
}

// Searches just the kinds that have tasks, so the result can index Io and Counters without another
// check. On failure `out` is left as it was.
bool TaskKindFromName(const std::string& name, TypeTask& out) {
  for (int i = 0; i < Achievements::kKindsWithTasks; ++i)
    if (EnumName(static_cast<TypeTask>(i)) == name) {
      out = static_cast<TypeTask>(i);
      return true;
    }
  return false;
}

// The position in `names` becomes the enum value, so the order here must follow TypeRewardLevel:
// "Protect" at position 1 gives value 1.
bool RewardFromName(const std::string& name, TypeRewardLevel& out) {
  static constexpr std::array<const char*, 5> names{"Magnet", "Protect", "X2Banana", "Reborn", "Banana"};
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) {
      out = static_cast<TypeRewardLevel>(i);
      return true;
    }
  return false;
}

// Reads and parses the file anew on each call. Callers treat an empty result as a catalogue
// without entries.
std::optional<vp::Json> Catalogue() {
  auto text = vp::Resources::LoadText(Achievements::kCatalogue);
  if (!text) {
    vp::Log::Error("achievements: ", Achievements::kCatalogue, " is missing; no tasks or levels");
    return std::nullopt;
  }
  return vp::ParseJson(*text, Achievements::kCatalogue);
}

}  // namespace

// A kind without a counter gets a shared dummy that is reset on each call, so nothing written to
// it lasts, and its allow of false makes Advance return at once.
Achievements::Counter& Achievements::counter(TypeTask type) {
  const int i = static_cast<int>(type);
  static Counter none;
  if (i < 0 || i >= kKindsWithTasks) {
    none = Counter{0, 0, false};
    return none;
  }
  return Counters()[static_cast<size_t>(i)];
}

void Achievements::CreateListTask() {
  listTask.clear();
  listIcon.clear();
  auto cat = Catalogue();
  if (cat && cat->contains("chains") && (*cat)["chains"].is_array()) {
    for (const vp::Json& chain : (*cat)["chains"]) {
      TypeTask type{};
      const std::string name = chain.value("type", std::string());
      if (!TaskKindFromName(name, type)) {
        vp::Log::Error("achievements: unknown task kind \"", name, "\" in ", kCatalogue, "; chain skipped");
        continue;
      }
      const vp::Json& need = chain.contains("need") ? chain["need"] : vp::Json::array();
      const vp::Json& reward = chain.contains("reward") ? chain["reward"] : vp::Json::array();
      // Targets and rewards are paired by position. A chain with neither list passes as two empty
      // arrays and simply adds no tasks.
      if (!need.is_array() || !reward.is_array() || need.size() != reward.size()) {
        vp::Log::Error("achievements: chain ", name, " needs as many rewards as targets; chain skipped");
        continue;
      }
      const std::string icon = chain.value("icon", std::string());
      for (size_t step = 0; step < need.size(); ++step) {
        if (!need[step].is_number_integer() || !reward[step].is_number_integer()) {
          vp::Log::Error("achievements: chain ", name, " step ", step + 1,
                         " is not a number; chain cut there");
          break;
        }
        // The task before this one in the chain is the last in the list so far: with 5 tasks
        // listed, step 2 lands at index 5 and follows index 4. A chain's first step has nothing to
        // wait for and gets -1.
        const int follow = step == 0 ? -1 : static_cast<int>(listTask.size()) - 1;
        const int pay = reward[step].get<int>();
        listTask.emplace_back(type, static_cast<int>(step) + 1, need[step].get<int>(), pay, pay, follow, 0);
        listIcon.push_back(icon);
      }
    }
  }
  totalTask = static_cast<int>(listTask.size());
}

void Achievements::CreateListLevel() {
  listLevel.clear();
  auto cat = Catalogue();
  if (!cat || !cat->contains("levels") || !(*cat)["levels"].is_array()) return;
  int previous = -1;
  for (const vp::Json& l : (*cat)["levels"]) {
    TypeRewardLevel reward{};
    const int exp = l.value("requireExp", -1);
    // A missing requireExp reads as -1, which the starting `previous` of -1 already refuses. The
    // limits must strictly rise because GetLevelNow searches by them, and reading stops rather
    // than skips because level numbers come from the position in the list.
    if (!RewardFromName(l.value("reward", std::string()), reward) || exp <= previous) {
      vp::Log::Error("achievements: player level ", listLevel.size() + 1,
                     " is malformed; the list stops there");
      break;
    }
    previous = exp;
    listLevel.emplace_back(static_cast<int>(listLevel.size()) + 1, exp, reward, l.value("number", 0));
  }
}

void Achievements::Load() {
  CreateListTask();
  CreateListLevel();
  // Saved states are matched to tasks by index alone, so reordering the catalogue or inserting a
  // task in the middle would give old saves the wrong states.
  std::vector<int> states = SaveLoad::LoadTaskState(totalTask);
  for (size_t i = 0; i < states.size() && i < listTask.size(); ++i) {
    // A state outside 0..3 is a damaged save: the fresh state of that task stands.
    if (states[i] >= 0 && states[i] <= 3) listTask[i].stateTask = states[i];
  }
  // A save with fewer states than the catalogue has tasks, say 80 for 88, keeps its 80 and takes
  // fresh states for indexes 80 to 87.
  if (states.size() < listTask.size()) {
    std::vector<int> fresh = SaveLoad::FreshTaskState(totalTask);
    for (size_t i = states.size(); i < listTask.size(); ++i) listTask[i].stateTask = fresh[i];
  }
  for (int k = 0; k < kKindsWithTasks; ++k) {
    Counter& c = Counters()[static_cast<size_t>(k)];
    // A negative saved count is taken as 0.
    c.num = std::max(0, Io()[static_cast<size_t>(k)].load());
    c.allow = true;
    for (const TaskDetail& t : listTask)
      if (static_cast<int>(t.typeTask) == k && t.stateTask == 1) {
        c.max = t.numberNeed;
        break;
      }
  }
  // From here on numPassLevel is the live total; the PassLevel entry in Counters is not advanced.
  numPassLevel = Counters()[static_cast<size_t>(TypeTask::PassLevel)].num;
}

// Only stores the hook; no catalogue or save is read until it is called.
void Achievements::Install() {
  Modules::loadAchievements = [] { Load(); };
}

void Achievements::SaveCounter(TypeTask type) {
  const int k = static_cast<int>(type);
  if (k < 0 || k >= kKindsWithTasks) return;
  Io()[static_cast<size_t>(k)].save(type == TypeTask::PassLevel ? numPassLevel : counter(type).num);
}

std::vector<int> Achievements::States() {
  std::vector<int> v;
  v.reserve(listTask.size());
  for (const TaskDetail& t : listTask) v.push_back(t.stateTask);
  return v;
}

void Achievements::SaveStates() {
  SaveLoad::SaveTaskState(States());
}

// Adds progress to the open task of a counted kind. Reaching the target exactly is enough, and any
// surplus is dropped: 8 of 10 plus 5 completes the task and leaves 0, not 3. With allow off,
// further progress is ignored until UpdateShowNewTask opens the next task.
void Achievements::Advance(TypeTask type, int amount) {
  Counter& c = counter(type);
  if (!c.allow || amount <= 0) return;
  SaveLoadData::Batch batch;  // the done task and its reset counter land together
  c.num += amount;
  if (c.num >= c.max) {
    c.num = 0;
    c.allow = false;
    for (TaskDetail& t : listTask)
      if (t.typeTask == type && t.stateTask == 1) {
        t.stateTask = 2;
        break;
      }
    SaveStates();
  }
  SaveCounter(type);
}

void Achievements::CheckTaskCollectStar(int a) {
  Advance(TypeTask::CollectStar, a);
}
void Achievements::CheckTaskCollectMagnet(int a) {
  Advance(TypeTask::CollectMagnet, a);
}
void Achievements::CheckTaskCollectProtect(int a) {
  Advance(TypeTask::CollectProtect, a);
}
void Achievements::CheckTaskCollect2XBanana(int a) {
  Advance(TypeTask::Collect2XBanana, a);
}
void Achievements::CheckTaskRunMarathon(int a) {
  Advance(TypeTask::RunMarathon, a);
}
void Achievements::CheckTaskCollectFlying(int a) {
  Advance(TypeTask::CollectFlying, a);
}
void Achievements::CheckTaskRunFlying(int a) {
  Advance(TypeTask::RunFlying, a);
}
void Achievements::CheckTaskCollectSkateboard(int a) {
  Advance(TypeTask::CollectSkateboard, a);
}
void Achievements::CheckTaskRunSkateboard(int a) {
  Advance(TypeTask::RunSkateboard, a);
}
void Achievements::CheckTaskCollectRhino(int a) {
  Advance(TypeTask::CollectRhino, a);
}
void Achievements::CheckTaskRunRhino(int a) {
  Advance(TypeTask::RunRhino, a);
}
void Achievements::CheckTaskCollectStupidBird(int a) {
  Advance(TypeTask::CollectStupidBird, a);
}
void Achievements::CheckTaskRunStupidBird(int a) {
  Advance(TypeTask::RunStupidBird, a);
}

// PassLevel must not go through Advance, which would work on the per-task counter and set it back
// to 0.
void Achievements::CheckTaskByType(TypeTask type, int a) {
  if (type == TypeTask::PassLevel)
    CheckTaskPassLevel(a);
  else
    Advance(type, a);
}

// The total is raised before the open task is compared with it, so the level just passed counts.
// The batch groups the counter and the states into one write.
void Achievements::CheckTaskPassLevel(int a) {
  if (a <= 0) return;
  SaveLoadData::Batch batch;
  numPassLevel += a;
  SaveCounter(TypeTask::PassLevel);
  UpdateTaskPassLevel();
  SaveStates();
}

void Achievements::UpdateTaskPassLevel() {
  for (TaskDetail& t : listTask)
    if (t.typeTask == TypeTask::PassLevel && t.stateTask == 1 && numPassLevel >= t.numberNeed) {
      t.stateTask = 2;
      break;
    }
}

// The index check matters beyond the array bounds: first steps have a followTask of -1, so passing
// -1 on would open the first task of every chain again.
void Achievements::GetRewardTask(int index) {
  if (index < 0 || index >= static_cast<int>(listTask.size())) return;
  listTask[static_cast<size_t>(index)].stateTask = 3;
  UpdateShowNewTask(index);
}

void Achievements::UpdateShowNewTask(int oldTask) {
  SaveLoadData::Batch batch;
  for (TaskDetail& t : listTask) {
    if (t.followTask != oldTask) continue;
    t.stateTask = 1;
    if (t.typeTask == TypeTask::PassLevel) {
      // Levels passed earlier count towards the new task. With 12 passed and a target of 10, it
      // goes straight from open to done.
      UpdateTaskPassLevel();
    } else {
      Counter& c = counter(t.typeTask);
      // The new target and a zero count must be in place before allow lets Advance count again.
      c.max = t.numberNeed;
      c.num = 0;
      c.allow = true;
      SaveCounter(t.typeTask);
    }
  }
  SaveStates();
}

// Walks from the highest level down, so the first limit within the player's experience is the
// level held. With limits 0, 100 and 300, an experience of 150 gives level 2; below the first
// limit the answer is 0.
int Achievements::GetLevelNow() {
  for (auto it = listLevel.rbegin(); it != listLevel.rend(); ++it)
    if (it->requireExp <= Modules::expPlayer) return it->numberLevel;
  return 0;
}

// Gives the experience limits of the current level and the next. Levels count from 1, so index k
// is the next one: limits 0, 100, 300 at level 2 give {100, 300}. At the top level both ends are
// equal, so a caller dividing by the width must allow for zero.
std::pair<int, int> Achievements::GetRangeExpLevelNow() {
  if (listLevel.empty()) return {0, 0};
  const int k = GetLevelNow();
  if (k <= 0) return {0, listLevel.front().requireExp};
  if (k >= static_cast<int>(listLevel.size())) {
    const int top = listLevel.back().requireExp;
    return {top, top};
  }
  return {listLevel[static_cast<size_t>(k - 1)].requireExp, listLevel[static_cast<size_t>(k)].requireExp};
}

bool Achievements::AnyTaskDone() {
  for (const TaskDetail& t : listTask)
    if (t.stateTask == 2) return true;
  return false;
}
