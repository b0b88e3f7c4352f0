#pragma once
// Game services that run on the device. The achievements and leaderboards come from the setting
// Config/GameServices ({"achievements": {name: {"id", "steps"}}, "leaderboards": {name: {"id"}},
// "playerName"}); what the player has reached is kept in game_services.json in the data folder,
// written atomically after every change, so it survives a kill and the next launch. Each call is
// also appended to game_services.jsonl. Like a platform client with an offline cache, calls made
// while signed out still count; only the screens need a signed-in player.
#include <deque>
#include <filesystem>
#include <map>

#include "platform/services/GameServices.h"

namespace vp {

class LocalGameServices : public GameServices {
 public:
  static constexpr const char* kStateFile = "game_services.json";
  static constexpr const char* kLogFile = "game_services.jsonl";
  static constexpr size_t kBoardSize = 10;

  LocalGameServices();

  bool Authenticated() const override { return signedIn_; }
  std::string PlayerName() const override { return playerName_; }
  void Authenticate(std::function<void(bool)> done) override;
  void SignOut() override;
  void ReportProgress(const std::string& achievementId, double progress) override;
  void IncrementAchievement(const std::string& achievementId, int steps) override;
  void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
  std::vector<AchievementState> Achievements() const override;
  std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboardId) const override;
  void Poll() override;

  static std::filesystem::path StatePath();
  static std::filesystem::path LogPath();

 private:
  void Load();
  bool Save();
  void Record(const std::string& call, const std::string& id, std::int64_t value);
  AchievementState* Find(const std::string& id);

  std::vector<AchievementState> achievements_;  // in the setting's order
  std::map<std::string, std::vector<LeaderboardEntry>> boards_;
  bool signedIn_ = false;
  std::string playerName_ = "Player";
  std::deque<std::function<void()>> pending_;
};

}  // namespace vp
