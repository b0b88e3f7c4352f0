#pragma once
// Game-services achievements and the distance leaderboard. Until a platform is signed in, every
// call is recorded locally: kept in memory for this session (what is unlocked, how far each
// incremental achievement has grown, the best score posted) and appended as one JSON object per
// line to game_services.jsonl in the data folder. The ids are per-title settings read from
// "Config/GameServices".
#include <filesystem>
#include <map>
#include <set>
#include <string>

class GoogleSeviceManager {
 public:
  static constexpr const char* kLogFile = "game_services.jsonl";

  // The configured id of a named achievement or leaderboard ("firstLevel", "level20",
  // "metres2000", "bananas", "stars", "distance"); "" when the setting lacks it.
  static std::string Id(const std::string& name);

  static void UnlockAchivement(const std::string& id);
  static void IncrementAchivemnet(const std::string& id, int steps);
  static void PostScoreLeaderbroad(int score);

  // What this session was told.
  static bool Unlocked(const std::string& id) { return unlocked_.count(id) > 0; }
  static int Increments(const std::string& id);
  static int BestScore() { return bestScore_; }
  static std::filesystem::path LogPath();
  // Forgets the session's record (a new engine in tests).
  static void Reset();

 private:
  static void Record(const std::string& call, const std::string& id, int value);
  static inline std::set<std::string> unlocked_;
  static inline std::map<std::string, int> increments_;
  static inline int bestScore_ = 0;
};
