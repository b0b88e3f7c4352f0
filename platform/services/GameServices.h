#pragma once
// The game-services platform as the game sees it: sign-in, achievements (instant and
// incremental) and leaderboards. Answers come through callbacks run by Poll() once a frame on the
// main loop. The local service (LocalGameServices) is installed unless a device build installs
// the vendor's package behind the same interface.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vp {

struct AchievementState {
  std::string id;
  int totalSteps = 0;  // 0: unlocked at once
  int currentSteps = 0;
  bool unlocked = false;
};

struct LeaderboardEntry {
  std::string player;
  std::int64_t score = 0;
  std::string time;  // when it was posted (UTC)
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool Authenticated() const = 0;
  virtual std::string PlayerName() const = 0;
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  virtual void SignOut() = 0;
  // progress 100 unlocks.
  virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
  virtual void IncrementAchievement(const std::string& achievementId, int steps) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;

  // What the service holds, for its screens.
  virtual std::vector<AchievementState> Achievements() const = 0;
  // Best first.
  virtual std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboardId) const = 0;

  virtual void Poll() = 0;

  static GameServices& Get();
  static void Install(std::unique_ptr<GameServices> service);
};

}  // namespace vp
