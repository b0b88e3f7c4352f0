/*
 * Builds the reward tables from JSON laid over built-in defaults. FromText starts from a full
 * default model and lets ReadList replace each reward list on its own, and Get keeps one loaded
 * model for the whole run. Both reward lists therefore hold seven entries whatever the text
 * contains, which lets callers index them by day.
 */
#include "shop/DailyRewardModel.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
constexpr const char* kResource = "Catalogue/DailyReward.json";

// Entries gather in a local list and reach `out` at the very end, so a bad sixth entry cannot
// leave five new rewards mixed with two old ones.
bool ReadList(const vp::Json& j, const char* name, std::vector<InfoDailyReward>& out) {
  if (!j.contains(name) || !j[name].is_array() || j[name].size() != DailyRewardModel::kDays) {
    vp::Log::Error(kResource, ": \"", name, "\" is not a list of seven rewards; using the default table");
    return false;
  }
  std::vector<InfoDailyReward> list;
  for (const auto& e : j[name]) {
    // The -1 stands for a missing or unreadable value and fails the range test below. A number of
    // 0 passes.
    int type = -1, number = -1;
    if (e.is_object() && e.contains("Type") && e.contains("number")) {
      type = vp::JsonInt(e["Type"]).value_or(-1);
      number = vp::JsonInt(e["number"]).value_or(-1);
    }
    if (type < 0 || type > 4 || number < 0) {
      vp::Log::Error(kResource, ": a bad entry in \"", name, "\"; using the default table");
      return false;
    }
    list.push_back({static_cast<TYPEITEM_REWARD>(type), number});
  }
  out = std::move(list);
  return true;
}
}  // namespace

DailyRewardModel DailyRewardModel::Defaults() {
  DailyRewardModel m;
  using T = TYPEITEM_REWARD;
  m.calendar = {{T::Banana, 200}, {T::Magnet, 2}, {T::Protect, 2},  {T::X2Banana, 2},
                {T::Banana, 600}, {T::Reborn, 2}, {T::Banana, 2000}};
  m.infoDailyReward = m.calendar;
  // Indexed by the enum's value, not by day: Magnet is 2, so its picture must be third.
  m.sprItem = {"hud/banana_icon", "items/x2_banana", "items/magnet", "items/shield", "items/revival_heart"};
  return m;
}

DailyRewardModel DailyRewardModel::FromText(const std::string& text) {
  DailyRewardModel m = Defaults();
  auto j = vp::ParseJson(text, kResource);
  if (!j || !j->is_object()) return m;
  // The results are ignored on purpose of the fallback: a list that fails keeps its default while
  // the other can still load.
  ReadList(*j, "infoDailyReward", m.infoDailyReward);
  ReadList(*j, "calendar", m.calendar);
  if (j->contains("sprItem") && (*j)["sprItem"].is_array() && (*j)["sprItem"].size() == 5) {
    std::vector<std::string> pics;
    for (const auto& p : (*j)["sprItem"])
      if (p.is_string()) pics.push_back(p.get<std::string>());
    // A non-string entry is skipped above, which leaves four pictures and keeps the default set
    // whole.
    if (pics.size() == 5) m.sprItem = std::move(pics);
  }
  return m;
}

const DailyRewardModel& DailyRewardModel::Get() {
  // Filled on the first call and kept, so a later change to the resource is not seen in the same
  // run.
  static const DailyRewardModel model = [] {
    auto text = vp::Resources::Exists(kResource) ? vp::Resources::LoadText(kResource) : std::nullopt;
    if (!text) {
      vp::Log::Error(kResource, " is missing; the daily gifts use the default table");
      return Defaults();
    }
    return FromText(*text);
  }();
  return model;
}

std::string DailyRewardModel::Picture(TYPEITEM_REWARD t) const {
  // A negative value becomes a huge size_t, so the single bounds test covers both ends.
  const auto i = static_cast<size_t>(t);
  return i < sprItem.size() ? sprItem[i] : "";
}
