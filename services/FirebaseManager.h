#pragma once
// The game's analytics vocabulary. For now every event goes to a local recorder: one JSON object
// per line ({"time", "event", "params"}) appended to analytics.jsonl in the data folder, which
// stays on the device.
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Component.h"

class FirebaseManager : public vp::Component {
 public:
  static inline FirebaseManager* Instance = nullptr;
  static constexpr const char* kLogFile = "analytics.jsonl";

  FirebaseManager();
  ~FirebaseManager() override;
  void Awake() override;

  // Records one event with its parameters. False (and logged) when the log cannot be written.
  static bool LogEvent(const std::string& name, const std::map<std::string, std::string>& params = {});
  static std::filesystem::path LogPath();

  static void LogEventStartTutorial();
  static void LogEventFinishTutorial();
  static void LevelStart(int lv, const std::string& prefix);
  static void LevelEnd(int lv, const std::string& prefix);
  static void LevelDie(int lv, const std::string& prefix);
  static void LogUserLevel();
  static void LogEventEarnBanana(const std::string& label);
  static void LogEventSpentBanana(const std::string& label);
  static void LogEventSessionTime_On_day(const std::string& bucket);
  static void LogEventSessionTime_One_Game(const std::string& bucket);
  static void LogEventSession_Open_Game(const std::string& n);
};
