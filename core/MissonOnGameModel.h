#pragma once
// The in-level missions of every level: the catalogue (definitions) and, in the same shape, the
// player's saved copy whose States are the progress.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Json.h"

class ModelReader;

struct MissionReward {
  MissionReward() = default;
  MissionReward(MISSION_REWARD t, int n) : TYPE(t), number(n) {}
  MISSION_REWARD TYPE = MISSION_REWARD::Banana;
  int number = 0;
};

struct MissionInfo {
  MissionInfo() = default;
  MissionInfo(MISSION_TYPE t, int need, MISSON_STATE s, std::vector<MissionReward> rewards)
      : TYPE(t), numberNeed(need), State(s), ItemRewards(std::move(rewards)) {}
  MISSION_TYPE TYPE = MISSION_TYPE::None;
  int numberNeed = 0;
  MISSON_STATE State = MISSON_STATE::Running;
  // Entry 0 the item reward, entry 1 the banana reward.
  std::vector<MissionReward> ItemRewards;
};

struct MissionLevel {
  MissionLevel() = default;
  MissionLevel(int lv, std::vector<MissionInfo> infos) : level(lv), missionInfos(std::move(infos)) {}
  int level = 1;
  std::vector<MissionInfo> missionInfos;

  void ResetData();
  // The catalogue's reward rule: Protect, Magnet, X2Banana x1 for the three missions, each with
  // level - level % 10 + 50 bananas.
  void AddItemRewards();
};

class MissonOnGameModel {
 public:
  std::vector<MissionLevel> missionLevels;

  vp::OrderedJson ToJson() const;
  // Overwrites the fields found in `j`; absent fields keep their values, and so do fields of the
  // wrong type or out of range (each noted in `r`). Throws only when `j` is not an object.
  void FromJsonOverwrite(const vp::Json& j, ModelReader& r);
  // The same, strict: throws on the first bad field (catalogues, tests).
  void FromJsonOverwrite(const vp::Json& j);
};
