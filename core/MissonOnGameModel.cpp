/*
 * Converts the tree of levels, missions and rewards to JSON and merges JSON back over what a model
 * already holds. Reading descends through nested ReadList calls, and one ModelReader goes along to
 * gather the problems of the whole tree. Entries are matched by position, so the model's earlier
 * content supplies the values of fields the JSON leaves out. Enums travel as their integer values,
 * so renumbering one changes the meaning of data already saved.
 */
#include "core/MissonOnGameModel.h"

#include <stdexcept>

#include "core/ModelReader.h"

namespace {
vp::OrderedJson RewardToJson(const MissionReward& r) {
  return vp::OrderedJson{{"TYPE", static_cast<int>(r.TYPE)}, {"number", r.number}};
}

// Index i of the list read from `list`, starting from what `old` held there.
template <class T, class F>
std::vector<T> ReadList(const vp::Json::array_t& list, const std::vector<T>& old, ModelReader& r,
                        const std::string& at, F&& readOne) {
  // Built apart from `old`, because callers pass as `old` the same vector they then assign the
  // result to.
  std::vector<T> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // With 2 old entries and 3 in the list, the third starts from a default T; with 1 in the list,
    // the second old entry is dropped.
    T item = i < old.size() ? old[i] : T{};
    const std::string here = at + "[" + std::to_string(i) + "]";
    if (r.Object(list[i], here)) readOne(list[i], item, here);
    // An entry that is not an object is still pushed, so later entries keep their index.
    out.push_back(std::move(item));
  }
  return out;
}
}  // namespace

void MissionLevel::ResetData() {
  for (MissionInfo& m : missionInfos) m.State = MISSON_STATE::Running;
}

void MissionLevel::AddItemRewards() {
  static constexpr MISSION_REWARD kItems[3] = {MISSION_REWARD::Protect, MISSION_REWARD::Magnet,
                                               MISSION_REWARD::X2Banana};
  // Rounds the level down to its ten: level 37 gives 30 + 50 = 80 bananas, level 40 gives 90.
  const int bananas = level - level % 10 + 50;
  for (size_t i = 0; i < missionInfos.size() && i < 3; ++i) {
    // Clearing first keeps a second call from piling up rewards and puts the item at entry 0, the
    // bananas at entry 1.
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

void MissonOnGameModel::FromJsonOverwrite(const vp::Json& j, ModelReader& r) {
  if (!j.is_object()) throw std::invalid_argument("the model is not a JSON object");
  const auto* levels = r.List(j, "missionLevels", "");
  if (!levels) return;
  missionLevels = ReadList(*levels, missionLevels, r, "missionLevels",
                           [&r](const vp::Json& lj, MissionLevel& l, const std::string& at) {
                             r.Int(lj, "level", l.level, at);
                             const auto* infos = r.List(lj, "missionInfos", at);
                             if (!infos) return;
                             l.missionInfos = ReadList(
                                 *infos, l.missionInfos, r, at + ".missionInfos",
                                 [&r](const vp::Json& mj, MissionInfo& m, const std::string& mat) {
                                   r.Enum(mj, "TYPE", kMissionTypeCount, m.TYPE, mat);
                                   r.Int(mj, "numberNeed", m.numberNeed, mat);
                                   // The count is an exclusive bound, so 0 to 2 are accepted; a
                                   // new state needs a higher count here.
                                   r.Enum(mj, "State", 3, m.State, mat);
                                   const auto* rewards = r.List(mj, "ItemRewards", mat);
                                   if (!rewards) return;
                                   m.ItemRewards = ReadList(
                                       *rewards, m.ItemRewards, r, mat + ".ItemRewards",
                                       [&r](const vp::Json& rj, MissionReward& w, const std::string& rat) {
                                         r.Enum(rj, "TYPE", 5, w.TYPE, rat);
                                         r.Int(rj, "number", w.number, rat);
                                       });
                                 });
                           });
}

void MissonOnGameModel::FromJsonOverwrite(const vp::Json& j) {
  ModelReader r;
  FromJsonOverwrite(j, r);
  // Checked after the whole tree is read, so on a throw the valid fields have already been
  // overwritten.
  if (!r.problems().empty()) throw std::invalid_argument(r.problems().front());
}
