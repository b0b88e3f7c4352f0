#pragma once
// The game's own achievements: 88 tasks in 14 chains (one open task per chain), their counters,
// and the 20 player levels with their gifts. Gameplay only calls the CheckTask operations.
// The chains and levels are read from "Catalogue/Achievements".
#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "menus/LevelMonkey.h"
#include "menus/TaskDetail.h"

class Achievements {
 public:
  static constexpr const char* kCatalogue = "Catalogue/Achievements";
  static inline int totalTask = 88;
  static inline std::vector<TaskDetail> listTask;
  static inline std::vector<std::string> listIcon;  // sprite names, one per task
  static inline std::vector<LevelMonkey> listLevel;
  static inline int numPassLevel = 0;

  // Progress of the open task of a counted kind (every kind with tasks but PassLevel).
  struct Counter {
    int num = 0;
    int max = 0;
    bool allow = true;
  };
  static Counter& counter(TypeTask type);
  static constexpr int kKindsWithTasks = 14;

  static void CreateListTask();
  static void CreateListLevel();
  // Builds both lists and applies the saved states and counters (the start-up load).
  static void Load();
  // Makes Modules::GetSaveData run Load() at its place in the order.
  static void Install();

  static void CheckTaskCollectStar(int addNumber);
  static void CheckTaskPassLevel(int addNumber);
  static void CheckTaskCollectMagnet(int addNumber);
  static void CheckTaskCollectProtect(int addNumber);
  static void CheckTaskCollect2XBanana(int addNumber);
  static void CheckTaskRunMarathon(int addNumber);
  static void CheckTaskCollectFlying(int addNumber);
  static void CheckTaskRunFlying(int addNumber);
  static void CheckTaskCollectSkateboard(int addNumber);
  static void CheckTaskRunSkateboard(int addNumber);
  static void CheckTaskCollectRhino(int addNumber);
  static void CheckTaskRunRhino(int addNumber);
  static void CheckTaskCollectStupidBird(int addNumber);
  static void CheckTaskRunStupidBird(int addNumber);

  // The operation of `type` (the run's distance goes to the kind of the ride in use).
  static void CheckTaskByType(TypeTask type, int addNumber);

  static void GetRewardTask(int index);
  static int GetLevelNow();
  static std::pair<int, int> GetRangeExpLevelNow();
  static void UpdateShowNewTask(int oldTask);
  static void UpdateTaskPassLevel();
  // True when any task waits for its reward (state 2).
  static bool AnyTaskDone();

  static std::vector<int> States();
  static void SaveStates();

 private:
  static void Advance(TypeTask type, int amount);
  static void SaveCounter(TypeTask type);
};
