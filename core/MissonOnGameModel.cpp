/*
 * Converts the mission model to and from JSON and resets mission states and rewards. ToJson nests
 * levels, missions and rewards as arrays, with enums as integers; FromJsonOverwrite reads the same
 * shape back through InfoFromJson and RewardFromJson. Absent fields keep their defaults, while a
 * number outside its enum throws, so the caller of FromJsonOverwrite must expect exceptions.
 */
#include "core/MissonOnGameModel.h"

#include <stdexcept>

namespace {
template <class E>
E EnumFrom(const vp::Json& j, int count) {
  const int v = j.get<int>();
  // The cast below would accept any integer, so the range is checked first: a count of 5 allows 0
  // to 4.
  if (v < 0 || v >= count) throw std::out_of_range("enumeration value out of range");
  return static_cast<E>(v);
}

vp::OrderedJson RewardToJson(const MissionReward& r) {
  return vp::OrderedJson{{"TYPE", static_cast<int>(r.TYPE)}, {"number", r.number}};
}

MissionReward RewardFromJson(const vp::Json& j) {
  MissionReward r;
  if (j.contains("TYPE")) r.TYPE = EnumFrom<MISSION_REWARD>(j.at("TYPE"), 5);
  if (j.contains("number")) r.number = j.at("number").get<int>();
  return r;
}

MissionInfo InfoFromJson(const vp::Json& j) {
  MissionInfo m;
  if (j.contains("TYPE")) m.TYPE = EnumFrom<MISSION_TYPE>(j.at("TYPE"), kMissionTypeCount);
  if (j.contains("numberNeed")) m.numberNeed = j.at("numberNeed").get<int>();
  if (j.contains("State")) m.State = EnumFrom<MISSON_STATE>(j.at("State"), 3);
  if (j.contains("ItemRewards")) {
    for (const auto& r : j.at("ItemRewards").get_ref<const vp::Json::array_t&>())
      m.ItemRewards.push_back(RewardFromJson(r));
  }
  return m;
}
}  // namespace

// Puts progress back to Running; the needed numbers and the rewards stay as they are.
void MissionLevel::ResetData() {
  for (MissionInfo& m : missionInfos) m.State = MISSON_STATE::Running;
}

void MissionLevel::AddItemRewards() {
  static constexpr MISSION_REWARD kItems[3] = {MISSION_REWARD::Protect, MISSION_REWARD::Magnet,
                                               MISSION_REWARD::X2Banana};
  // Rounds the level down to a ten and adds 50: level 27 gives 20 + 50 = 70, level 5 gives 50.
  const int bananas = level - level % 10 + 50;
  for (size_t i = 0; i < missionInfos.size() && i < 3; ++i) {
    // Clearing first keeps a second call from doubling the rewards. Missions after the third are
    // not touched.
    missionInfos[i].ItemRewards.clear();
    missionInfos[i].ItemRewards.emplace_back(kItems[i], 1);
    missionInfos[i].ItemRewards.emplace_back(MISSION_REWARD::Banana, bananas);
  }
}

vp::OrderedJson MissonOnGameModel::ToJson() const {
  vp::OrderedJson levels = vp::OrderedJson::array();
  for (const MissionLevel& l : missionLevels) {
    vp::OrderedJson infos = vp::OrderedJson::array();
    for (const MissionInfo& m : l.missionInfos) {
      vp::OrderedJson rewards = vp::OrderedJson::array();
      for (const MissionReward& r : m.ItemRewards) rewards.push_back(RewardToJson(r));
      infos.push_back(vp::OrderedJson{{"TYPE", static_cast<int>(m.TYPE)},
                                      {"numberNeed", m.numberNeed},
                                      {"State", static_cast<int>(m.State)},
                                      {"ItemRewards", rewards}});
    }
    levels.push_back(vp::OrderedJson{{"level", l.level}, {"missionInfos", infos}});
  }
  return vp::OrderedJson{{"missionLevels", levels}};
}

void MissonOnGameModel::FromJsonOverwrite(const vp::Json& j) {
  if (!j.is_object()) throw std::invalid_argument("the model is not a JSON object");
  // Without the key the model stays as it is, whereas an empty array empties it.
  if (!j.contains("missionLevels")) return;
  std::vector<MissionLevel> levels;
  for (const auto& lj : j.at("missionLevels").get_ref<const vp::Json::array_t&>()) {
    MissionLevel l;
    if (lj.contains("level")) l.level = lj.at("level").get<int>();
    if (lj.contains("missionInfos"))
      for (const auto& mj : lj.at("missionInfos").get_ref<const vp::Json::array_t&>())
        l.missionInfos.push_back(InfoFromJson(mj));
    levels.push_back(std::move(l));
  }
  // Assigned after the whole list has been read, so an exception part way leaves the old levels in
  // place.
  missionLevels = std::move(levels);
}
