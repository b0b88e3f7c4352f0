/*
 * Turns game events into lines of a local log file. The named methods build an event name from
 * fixed text and their argument and hand it to LogEvent, which stamps the time and opens, writes
 * and closes the file for each event. They ignore its result, so a failed write shows only in the
 * error log. Logging is static and needs no instance.
 */
#include "services/FirebaseManager.h"

#include <algorithm>
#include <cstdio>

#include "core/GameClock.h"
#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

FirebaseManager::FirebaseManager() = default;

FirebaseManager::~FirebaseManager() {
  // A duplicate that left Awake early must not clear the pointer to the registered instance.
  if (Instance == this) Instance = nullptr;
}

void FirebaseManager::Awake() {
  if (Instance && Instance != this) return;
  Instance = this;
  if (gameObject()) vp::Engine::Get().DontDestroyOnLoad(gameObject());
}

std::filesystem::path FirebaseManager::LogPath() {
  return vp::Paths::DataDir() / kLogFile;
}

bool FirebaseManager::LogEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  vp::OrderedJson line;
  line["time"] = GameClock::ToText(GameClock::Now());
  line["event"] = name;
  line["params"] = vp::OrderedJson::object();
  for (const auto& [k, v] : params) line["params"][k] = v;
  // Line breaks inside strings are escaped by the dump, so the added newline is the only one in
  // the record.
  const std::string text = line.dump() + "\n";
  const std::filesystem::path file = LogPath();
  std::FILE* f = std::fopen(file.c_str(), "ab");
  if (!f) {
    vp::Log::Error("cannot append to analytics log ", file.string());
    return false;
  }
  // One write per event so a crash leaves whole lines only, at worst without the last one.
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The file is closed even after a short write. Buffered bytes may reach the disk only now, so a
  // failed close also counts as a lost event.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) {
    vp::Log::Error("writing analytics log ", file.string(), " failed");
    return false;
  }
  return true;
}

void FirebaseManager::LogEventStartTutorial() {
  LogEvent("Start_Tutorial");
}
void FirebaseManager::LogEventFinishTutorial() {
  LogEvent("Finish_Tutorial");
}
void FirebaseManager::LevelStart(int lv, const std::string& prefix) {
  LogEvent(prefix + std::to_string(lv));
}
void FirebaseManager::LevelEnd(int lv, const std::string& prefix) {
  LogEvent(prefix + std::to_string(lv));
}
void FirebaseManager::LevelDie(int lv, const std::string& prefix) {
  LogEvent(prefix + std::to_string(lv));
}

// Counts the levels whose entry is not -1: the data 3, 0, -1 gives Level_User_2.
void FirebaseManager::LogUserLevel() {
  const auto open =
      std::count_if(Modules::dataLevel.begin(), Modules::dataLevel.end(), [](int v) { return v != -1; });
  LogEvent("Level_User_" + std::to_string(open));
}

void FirebaseManager::LogEventEarnBanana(const std::string& label) {
  LogEvent("Banana_Earn_" + label);
}
void FirebaseManager::LogEventSpentBanana(const std::string& label) {
  LogEvent("Banana_Spent_" + label);
}
void FirebaseManager::LogEventSessionTime_On_day(const std::string& bucket) {
  LogEvent("Session_Time_Day_" + bucket);
}
void FirebaseManager::LogEventSessionTime_One_Game(const std::string& bucket) {
  LogEvent("Session_Time_Game_" + bucket);
}
void FirebaseManager::LogEventSession_Open_Game(const std::string& n) {
  LogEvent("Session_Time_OpenGame_Day_" + n);
}
