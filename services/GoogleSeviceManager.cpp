#include "services/GoogleSeviceManager.h"

#include <algorithm>
#include <cstdio>

#include "core/GameClock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {

const vp::Json& Settings() {
  static vp::Json settings = [] {
    auto text = vp::Resources::LoadText("Config/GameServices");
    vp::Json j = text ? vp::Json::parse(*text, nullptr, false) : vp::Json();
    if (!j.is_object()) {
      vp::Log::Error("Config/GameServices missing or malformed; game-services calls carry empty ids");
      return vp::Json::object();
    }
    return j;
  }();
  return settings;
}

}  // namespace

std::string GoogleSeviceManager::Id(const std::string& name) {
  const vp::Json& s = Settings();
  for (const char* group : {"achievements", "leaderboards"})
    if (s.contains(group) && s[group].is_object() && s[group].contains(name) && s[group][name].is_string())
      return s[group][name].get<std::string>();
  return "";
}

std::filesystem::path GoogleSeviceManager::LogPath() {
  return vp::Paths::DataDir() / kLogFile;
}

void GoogleSeviceManager::Record(const std::string& call, const std::string& id, int value) {
  vp::OrderedJson line;
  line["time"] = GameClock::ToText(GameClock::Now());
  line["call"] = call;
  line["id"] = id;
  line["value"] = value;
  const std::string text = line.dump() + "\n";
  std::FILE* f = std::fopen(LogPath().c_str(), "ab");
  if (!f) {
    vp::Log::Error("cannot append to the game-services log ", LogPath().string());
    return;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0 || !ok)
    vp::Log::Error("writing the game-services log ", LogPath().string(), " failed");
}

void GoogleSeviceManager::UnlockAchivement(const std::string& id) {
  if (id.empty()) return;
  unlocked_.insert(id);
  Record("unlock", id, 1);
}

void GoogleSeviceManager::IncrementAchivemnet(const std::string& id, int steps) {
  if (id.empty() || steps <= 0) return;
  increments_[id] += steps;
  Record("increment", id, steps);
}

void GoogleSeviceManager::PostScoreLeaderbroad(int score) {
  bestScore_ = std::max(bestScore_, score);
  Record("leaderboard", Id("distance"), score);
}

int GoogleSeviceManager::Increments(const std::string& id) {
  auto it = increments_.find(id);
  return it == increments_.end() ? 0 : it->second;
}

void GoogleSeviceManager::Reset() {
  unlocked_.clear();
  increments_.clear();
  bestScore_ = 0;
}
