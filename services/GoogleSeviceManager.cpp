/*
 * Connects the game to the platform's game services: sign-in, achievements, and the distance
 * leaderboard. Callers turn a GoogleID name into the service's id with Id, which reads
 * Config/GameServices, and pass that id to the unlock, increment and query calls. The registered
 * instance polls the service each Update and starts the play-time achievement's timer; the other
 * operations are static and need no instance.
 */
#include "services/GoogleSeviceManager.h"

#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "platform/tween/RoutineSystem.h"
#include "services/BoxGameAchievements.h"
#include "services/BoxGameLeaderboard.h"
#include "services/GoogleID.h"

namespace {

// Loaded on the first call and kept for the whole run, so later edits to the setting need a
// restart. Missing or malformed text becomes an empty object, which lets Id look up names without
// checking the type of the root.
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

template <class Box>
Box* FindBox() {
  // Returns null when no engine is running, so callers have one failure case to handle.
  return vp::Engine::Exists() ? vp::Engine::Get().FindObjectOfType<Box>(true) : nullptr;
}

}  // namespace

GoogleSeviceManager::GoogleSeviceManager() = default;

GoogleSeviceManager::~GoogleSeviceManager() {
  if (Instance == this) Instance = nullptr;
}

void GoogleSeviceManager::Serialize(vp::Fields& f) {
  f("playTimeAchievementSeconds", playTimeAchievementSeconds);
}

void GoogleSeviceManager::Awake() {
  // A second copy leaves the first in place and stays idle, because Start and Update compare
  // against Instance.
  if (Instance && Instance != this) return;
  Instance = this;
  if (gameObject()) vp::Engine::Get().DontDestroyOnLoad(gameObject());
}

void GoogleSeviceManager::Start() {
  if (Instance != this) return;
  // Once per launch; a repeated unlock is harmless to the service.
  vp::Invoke(
      this, playTimeAchievementSeconds, [] { UnlockAchivement(Id(GoogleID::Achivement_Gamer_PlayGame30m)); },
      true);
  vp::Log::Info("game services: client configured");
}

void GoogleSeviceManager::Update() {
  if (Instance == this) vp::GameServices::Get().Poll();
}

// Expects entries shaped like achievements, then the name, then a text field "id". Each test
// guards the access after it, so a wrongly typed entry counts as missing. Achievements are
// searched first and win if both groups hold the name.
std::string GoogleSeviceManager::Id(const std::string& name) {
  const vp::Json& s = Settings();
  for (const char* group : {"achievements", "leaderboards"})
    if (s.contains(group) && s[group].is_object() && s[group].contains(name) && s[group][name].is_object() &&
        s[group][name].contains("id") && s[group][name]["id"].is_string())
      return s[group][name]["id"].get<std::string>();
  static std::set<std::string> told;
  // insert reports true only for a name not seen before, which keeps repeated lookups from filling
  // the log.
  if (told.insert(name).second) vp::Log::Error("Config/GameServices has no id for ", name);
  return "";
}

void GoogleSeviceManager::SignIn() {
  vp::GameServices::Get().Authenticate([](bool ok) {
    if (ok)
      vp::Log::Info("Login GoogleSevice");
    else
      vp::Log::Info("game services: sign-in failed");
  });
}

void GoogleSeviceManager::SettingPopupGravity() {
  // The local client draws its pop-ups where the boxes are laid out (at the bottom already).
  SignIn();
}

bool GoogleSeviceManager::Authenticated() {
  return vp::GameServices::Get().Authenticated();
}

void GoogleSeviceManager::ShowAchivementUI() {
  // Before sign-in the request is dropped silently, with no log line.
  if (!Authenticated()) return;
  vp::Log::Info("ShowAchivementUI");
  if (auto* box = FindBox<BoxGameAchievements>())
    box->Show();
  else
    vp::Log::Error("no achievements screen in this scene");
}

void GoogleSeviceManager::ShowLeaderbroadUI() {
  if (!Authenticated()) return;
  ShowLeaderbroadUIWithID(Id(GoogleID::Leaderbroad_distance));
}

void GoogleSeviceManager::ShowLeaderbroadUIWithID(const std::string& id) {
  if (auto* box = FindBox<BoxGameLeaderboard>())
    box->Show(id);
  else
    vp::Log::Error("no leaderboard screen in this scene");
}

void GoogleSeviceManager::UnlockAchivement(const std::string& _nameAchive) {
  // Takes a service id, not a GoogleID name. Id returns "" for an unconfigured achievement, and
  // that ends here without reaching the service.
  if (_nameAchive.empty()) return;
  vp::GameServices::Get().ReportProgress(_nameAchive, 100);
}

void GoogleSeviceManager::IncrementAchivemnet(const std::string& _nameAchive, int _number) {
  // Zero and negative steps are dropped, so this call cannot lower an achievement's progress.
  if (_nameAchive.empty() || _number <= 0) return;
  vp::GameServices::Get().IncrementAchievement(_nameAchive, _number);
}

void GoogleSeviceManager::PostScoreLeaderbroad(long long _score) {
  vp::GameServices::Get().ReportScore(_score, Id(GoogleID::Leaderbroad_distance));
}

void GoogleSeviceManager::SignOut() {
  vp::GameServices::Get().SignOut();
}

bool GoogleSeviceManager::Unlocked(const std::string& id) {
  for (const auto& a : vp::GameServices::Get().Achievements())
    if (a.id == id) return a.unlocked;
  // An id the service does not list reads the same as one still locked.
  return false;
}

int GoogleSeviceManager::Increments(const std::string& id) {
  for (const auto& a : vp::GameServices::Get().Achievements())
    if (a.id == id) return a.currentSteps;
  return 0;
}

long long GoogleSeviceManager::BestScore() {
  auto rows = vp::GameServices::Get().Leaderboard(Id(GoogleID::Leaderbroad_distance));
  // Takes the first row as the best, so it relies on the service listing the highest score first.
  // An empty board gives 0.
  return rows.empty() ? 0 : rows.front().score;
}

void GoogleSeviceManager::Reset() {
  vp::GameServices::Install(std::make_unique<vp::LocalGameServices>());
}
