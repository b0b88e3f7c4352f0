/*
 * Keeps achievements, leaderboards and the sign-in state on the device. The constructor registers
 * the ids named in the settings, and Load then lays the saved progress over them, so registration
 * has to come first. Calls that report progress look up the id, note the call in an append-only
 * log through Record, change the state in memory and write all of it with Save. The sign-in
 * callback is queued and runs from Poll.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"

namespace vp {
namespace {

// The size limit passed to ReadFile for the saved state: 1 << 20 is 1,048,576 bytes.
constexpr std::uintmax_t kMaxStateBytes = 1 << 20;

}  // namespace

std::filesystem::path LocalGameServices::StatePath() {
  return Paths::DataDir() / kStateFile;
}

std::filesystem::path LocalGameServices::LogPath() {
  return Paths::DataDir() / kLogFile;
}

LocalGameServices::LocalGameServices() {
  auto text = Resources::LoadText("Config/GameServices");
  // Ordered: the screens list the achievements in the setting's order.
  OrderedJson s = text ? OrderedJson::parse(*text, nullptr, false) : OrderedJson();
  // The parser is told not to throw, so malformed text comes back as a discarded value. That and
  // the null value of a missing resource both fail this test.
  if (!s.is_object()) {
    Log::Error("Config/GameServices missing or malformed; the local game services know no achievements");
    s = OrderedJson::object();
  }
  if (s.contains("achievements") && s["achievements"].is_object())
    for (const auto& [name, a] : s["achievements"].items()) {
      if (!a.is_object() || !a.contains("id") || !a["id"].is_string()) continue;
      AchievementState st;
      st.id = a["id"].get<std::string>();
      // A negative count becomes 0, which IncrementAchievement treats as an achievement without
      // steps.
      if (a.contains("steps") && a["steps"].is_number_integer())
        st.totalSteps = std::max(0, a["steps"].get<int>());
      achievements_.push_back(st);
    }
  // Indexing the map is enough to register a board: it creates the empty list that Load and
  // ReportScore look for.
  if (s.contains("leaderboards") && s["leaderboards"].is_object())
    for (const auto& [name, b] : s["leaderboards"].items())
      if (b.is_object() && b.contains("id") && b["id"].is_string()) boards_[b["id"].get<std::string>()];
  if (s.contains("playerName") && s["playerName"].is_string())
    playerName_ = s["playerName"].get<std::string>();
  Load();
}

// Returns a pointer into achievements_, so do not hold it while entries are added. If two entries
// share an id, the first is found.
AchievementState* LocalGameServices::Find(const std::string& id) {
  for (auto& a : achievements_)
    if (a.id == id) return &a;
  return nullptr;
}

void LocalGameServices::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(StatePath(), ec)) return;  // first launch
  auto text = ReadFile(StatePath(), kMaxStateBytes);
  if (!text) return;  // logged
  Json j = Json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    // Moves the unreadable file aside so that the next Save does not overwrite it.
    const auto aside = StatePath().string() + ".corrupt";
    std::filesystem::rename(StatePath(), aside, ec);
    Log::Error(StatePath().string(), " is not valid JSON; kept as ", aside, ", starting over");
    return;
  }
  signedIn_ = j.value("signedIn", false);
  if (j.contains("achievements") && j["achievements"].is_object())
    for (const auto& [id, a] : j["achievements"].items()) {
      AchievementState* st = Find(id);
      if (!st || !a.is_object()) continue;  // an id the setting no longer has
      // The total may have changed since the file was saved: 8 saved steps against a total of 5
      // become 5, and the next line then unlocks the achievement. One saved as unlocked stays so
      // even if its total has grown.
      if (a.contains("steps") && a["steps"].is_number_integer())
        st->currentSteps = std::clamp(a["steps"].get<int>(), 0, st->totalSteps);
      st->unlocked = a.value("unlocked", false) || (st->totalSteps > 0 && st->currentSteps >= st->totalSteps);
    }
  if (j.contains("leaderboards") && j["leaderboards"].is_object())
    for (const auto& [id, rows] : j["leaderboards"].items()) {
      auto it = boards_.find(id);
      if (it == boards_.end() || !rows.is_array()) continue;
      for (const Json& r : rows)
        if (r.is_object() && r.contains("score") && r["score"].is_number_integer())
          it->second.push_back({r.value("player", std::string()), r["score"].get<std::int64_t>(),
                                r.value("time", std::string())});
      // ReportScore needs the rows from highest to lowest, so the order is restored here whatever
      // the file holds. The stable sort leaves equal scores in their saved order.
      std::stable_sort(it->second.begin(), it->second.end(),
                       [](const auto& a, const auto& b) { return a.score > b.score; });
      if (it->second.size() > kBoardSize) it->second.resize(kBoardSize);
    }
}

// Writes the whole state, not just the change. Load skips ids the settings no longer name, so
// their saved progress drops out of the file at the next Save.
bool LocalGameServices::Save() {
  OrderedJson j;
  j["version"] = 1;
  j["signedIn"] = signedIn_;
  j["achievements"] = OrderedJson::object();
  for (const auto& a : achievements_)
    j["achievements"][a.id] = {{"steps", a.currentSteps}, {"unlocked", a.unlocked}};
  j["leaderboards"] = OrderedJson::object();
  for (const auto& [id, rows] : boards_) {
    OrderedJson list = OrderedJson::array();
    for (const auto& r : rows) list.push_back({{"player", r.player}, {"score", r.score}, {"time", r.time}});
    j["leaderboards"][id] = list;
  }
  // On failure the state stays in memory, and a later Save tries to write all of it again.
  if (WriteFileAtomic(StatePath(), j.dump(1, ' ', false, Json::error_handler_t::replace))) return true;
  Log::Error("cannot write ", StatePath().string(), "; game-services progress of this session may be lost");
  return false;
}

// A failure here is only logged and does not stop the caller. What the value means depends on the
// call: a percentage, a step count, a score, or 1 and 0 for signing in and out.
void LocalGameServices::Record(const std::string& call, const std::string& id, std::int64_t value) {
  OrderedJson line;
  line["time"] = UtcStamp();
  line["call"] = call;
  line["id"] = id;
  line["value"] = value;
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  std::FILE* f = std::fopen(LogPath().c_str(), "ab");
  if (!f) {
    Log::Error("cannot append to the game-services log ", LogPath().string());
    return;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0 || !ok) Log::Error("writing the game-services log ", LogPath().string(), " failed");
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
  signedIn_ = true;
  Save();
  Record("signIn", "", 1);
  // Queued so that the callback runs from Poll, after Authenticate has returned, and not in the
  // middle of the caller's code.
  pending_.push_back([done = std::move(done)] {
    if (done) done(true);
  });
}

void LocalGameServices::SignOut() {
  signedIn_ = false;
  Save();
  Record("signOut", "", 0);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress) {
  AchievementState* a = Find(achievementId);
  if (!a) {
    Log::Error("game services: unknown achievement ", achievementId.empty() ? "(no id)" : achievementId);
    return;
  }
  // Recorded before the test below, so partial progress reaches the log but not the state: a
  // report of 50 adds a log line and changes nothing else. The cast drops the fraction, so 99.9 is
  // logged as 99 and does not unlock.
  Record("unlock", achievementId, static_cast<std::int64_t>(progress));
  if (progress < 100 || a->unlocked) return;
  a->unlocked = true;
  // Fills the steps as well, so that an unlocked achievement also shows its full count.
  a->currentSteps = a->totalSteps;
  Save();
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps) {
  AchievementState* a = Find(achievementId);
  if (!a) {
    Log::Error("game services: unknown achievement ", achievementId.empty() ? "(no id)" : achievementId);
    return;
  }
  if (steps <= 0) return;
  Record("increment", achievementId, steps);
  if (a->unlocked) return;
  // Without steps there is nothing to count, so one positive increment unlocks it.
  if (a->totalSteps == 0) {
    a->unlocked = true;
  } else {
    // Widened so a huge step cannot overflow past the total.
    const long long next = static_cast<long long>(a->currentSteps) + steps;
    // At 8 of 10 steps, an increment of 5 stops at 10 and unlocks.
    a->currentSteps = static_cast<int>(std::min<long long>(next, a->totalSteps));
    a->unlocked = a->currentSteps >= a->totalSteps;
  }
  Save();
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId) {
  auto it = boards_.find(leaderboardId);
  if (it == boards_.end()) {
    Log::Error("game services: unknown leaderboard ", leaderboardId.empty() ? "(no id)" : leaderboardId);
    return;
  }
  Record("leaderboard", leaderboardId, score);
  auto& rows = it->second;
  // On a full board a score equal to the lowest does not get in; the earlier entry keeps its
  // place. Such a score is still in the log, as Record ran first.
  if (rows.size() >= kBoardSize && score <= rows.back().score) return;
  LeaderboardEntry e{playerName_, score, UtcStamp()};
  // Finds the place after all equal scores, so older ones rank above: a 70 added to 90, 70, 50
  // goes between 70 and 50. The comparison must match the sort in Load, or the search gives a
  // wrong place.
  rows.insert(std::upper_bound(rows.begin(), rows.end(), e,
                               [](const auto& a, const auto& b) { return a.score > b.score; }),
              e);
  // The insertion may leave one row too many; the lowest is dropped.
  if (rows.size() > kBoardSize) rows.resize(kBoardSize);
  Save();
}

std::vector<AchievementState> LocalGameServices::Achievements() const {
  return achievements_;
}

// Returns a copy, so later scores do not appear in it. An unknown id gives an empty list, with no
// error logged.
std::vector<LeaderboardEntry> LocalGameServices::Leaderboard(const std::string& leaderboardId) const {
  auto it = boards_.find(leaderboardId);
  return it == boards_.end() ? std::vector<LeaderboardEntry>{} : it->second;
}

void LocalGameServices::Poll() {
  // The count is taken once, so a callback queued by a running one waits for the next Poll;
  // otherwise callbacks that queue each other could hold this loop forever. The second test covers
  // a callback that calls Poll itself and empties the queue.
  for (size_t n = pending_.size(); n > 0 && !pending_.empty(); --n) {
    // Moved out and removed before the call, so the callback can change the queue and a nested
    // Poll cannot run it twice.
    auto f = std::move(pending_.front());
    pending_.pop_front();
    f();
  }
}

}  // namespace vp
