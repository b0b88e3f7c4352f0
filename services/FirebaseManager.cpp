/*
 * Turns game moments into named analytics events, sends app invitations and pays bananas for them.
 * Awake claims the single Instance, Start opens the service, and Update polls invitations so that
 * their callbacks can run. The static logging calls pass through LogEvent, which drops an event
 * unless Ready finds a running service and a stored yes from the player. Invitations run from
 * SendInviteAsync through its result callback to PayInvitations, which compares the ids with a
 * saved list so that a repeated id earns nothing.
 */
#include "services/FirebaseManager.h"

#include <algorithm>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "menus/PageMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Analytics.h"
#include "platform/services/Invitations.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/store/PrefStore.h"
#include "run/GroundController.h"
#include "services/FacebookController.h"
#include "services/ServiceLinks.h"

namespace {
// Upper bound on the saved list of paid ids. PayInvitations trims from the front, so the oldest
// entries go first.
constexpr size_t kPaidIdsKept = 200;

// Kept as hex, ";"-separated: the guarded store's cipher knows letters, digits and a few signs only.
std::string Hex(const std::string& id) {
  // Two digits per byte, high half first: "A" (0x41) becomes "41". The loop variable is unsigned,
  // so bytes from 0x80 up still index within the table.
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : id) out += {digits[c >> 4], digits[c & 15]};
  return out;
}

// Reads back what Joined wrote. Empty pieces are skipped, so "41;;42" gives "41" and "42", and an
// empty or absent entry gives an empty list.
std::vector<std::string> PaidIds() {
  std::vector<std::string> ids;
  const std::string text = SaveLoadData::LoadData(FirebaseManager::kInvitesPaidKey, true);
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) ids.push_back(text.substr(start, end - start));
    // Steps past the separator. After the last piece this lands beyond the text's end, which stops
    // the loop.
    start = end + 1;
  }
  return ids;
}

std::string Joined(const std::vector<std::string>& ids) {
  std::string out;
  for (const auto& id : ids) out += (out.empty() ? "" : ";") + id;
  return out;
}
}  // namespace

FirebaseManager::FirebaseManager() = default;

FirebaseManager::~FirebaseManager() {
  // A duplicate that never became Instance must not clear the pointer to the live one.
  if (Instance == this) Instance = nullptr;
}

void FirebaseManager::Serialize(vp::Fields& f) {
  f("LinkApp", LinkApp)("path", path);
}

void FirebaseManager::Awake() {
  // A second copy stays unregistered, and Start and Update then do nothing for it.
  if (Instance && Instance != this) return;
  Instance = this;
  if (gameObject()) vp::Engine::Get().DontDestroyOnLoad(gameObject());
  // The store page from ServiceLinks is a fallback; a configured address wins.
  if (LinkApp.empty()) LinkApp = ServiceLinks::Get(ServiceLinks::kAppStorePage);
}

void FirebaseManager::Start() {
  if (Instance != this || firebaseInitialized) return;
  // The local service has no dependencies to fix: it is always available.
  Initialise();
}

// Order matters here. Collection follows the saved answer first, with "never asked" counting as
// no, and the flag is set before the "login" event because Ready would otherwise drop it.
void FirebaseManager::Initialise() {
  vp::Analytics& a = vp::Analytics::Get();
  a.SetCollectionEnabled(Consent().value_or(false));
  a.SetUserProperty("sign_up_method", "Google");
  firebaseInitialized = true;
  LogEvent("login");
  vp::Invitations::Get().FetchInvite([](const vp::ReceivedInvite& r) {
    if (!r.error.empty()) {
      vp::Log::Info("Error occurred received the invite: ", r.error);
      return;
    }
    // An invitation id and a deep link can arrive separately or together, so this stops only when
    // both are missing, and each is checked on its own below.
    if (r.invitationId.empty() && r.deepLink.empty()) {
      vp::Log::Info("No Invite or Deep Link received on start up");
      return;
    }
    if (!r.invitationId.empty()) {
      if (!ValidInvitationId(r.invitationId)) {
        // The refused text itself stays out of the log; its length is enough to tell what arrived.
        vp::Log::Error("refused an invitation id that is not well formed (", r.invitationId.size(),
                       " bytes)");
      } else {
        vp::Log::Info("Invite Received: Invitation ID: ", r.invitationId);
        vp::Invitations::Get().ConvertInvitation(r.invitationId, [](const vp::ConversionResult& c) {
          if (c.cancelled)
            vp::Log::Info("Conversion canceled.");
          else if (!c.ok)
            vp::Log::Info("Conversion encountered an error: ", c.error);
          else
            vp::Log::Info("Conversion completed successfully!");
        });
      }
    }
    if (!r.deepLink.empty()) {
      if (ValidDeepLink(r.deepLink))
        vp::Log::Info("Invite Received: Deep Link: ", r.deepLink);
      else
        vp::Log::Error("refused a deep link that is not a plain web address (", r.deepLink.size(), " bytes)");
    }
  });
}

void FirebaseManager::Update() {
  if (Instance == this) vp::Invitations::Get().Poll();
}

// Three states: agreed, declined, and not yet asked. Any stored text other than "true" or "false"
// counts as not asked.
std::optional<bool> FirebaseManager::Consent() {
  const std::string v = vp::PrefStore::Get().GetString(kConsentKey, "");
  if (v == "true") return true;
  if (v == "false") return false;
  return std::nullopt;
}

void FirebaseManager::SetConsent(bool agreed) {
  vp::PrefStore& store = vp::PrefStore::Get();
  store.SetString(kConsentKey, agreed ? "true" : "false");
  // A failed save is logged and nothing more: collection still follows the answer for this
  // session.
  if (!store.Save()) vp::Log::Error("the analytics answer did not reach the disk");
  vp::Analytics::Get().SetCollectionEnabled(agreed);
  // Agreeing after start-up: the properties start-up could not record yet.
  if (agreed && Instance && Instance->firebaseInitialized)
    vp::Analytics::Get().SetUserProperty("sign_up_method", "Google");
  vp::Log::Info(agreed ? "analytics: the player agreed" : "analytics: the player declined");
}

// The saved answer is read again for each event, so a change of mind counts from the next event
// on, without a restart.
bool FirebaseManager::Ready() {
  return Instance && Instance->firebaseInitialized && vp::Analytics::Get().collectionEnabled() &&
         Consent().value_or(false);
}

std::filesystem::path FirebaseManager::LogPath() {
  return vp::LocalAnalytics::LogPath();
}

void FirebaseManager::LogEvent(const std::string& name, const std::map<std::string, std::string>& params,
                               std::optional<double> socialValue) {
  if (!Ready()) return;
  vp::Analytics::Get().LogEvent(name, params);
  // Reached only after Ready, so the consent rule covers the social network too. The name and the
  // value are passed on; the parameters are not.
  if (socialValue && FacebookController::Instance)
    FacebookController::Instance->LogEventWithName(name, *socialValue);
}

void FirebaseManager::LogEventStartTutorial() {
  LogEvent("Start_Tutorial", {}, 1);
}
void FirebaseManager::LogEventFinishTutorial() {
  LogEvent("Finish_Tutorial", {}, 1);
}
void FirebaseManager::LevelStart(int lv, const std::string& prefix) {
  LogEvent(prefix + std::to_string(lv), {}, 1);
}
void FirebaseManager::LevelEnd(int lv, const std::string& prefix) {
  LogEvent(prefix + std::to_string(lv), {}, 1);
}
void FirebaseManager::LevelDie(int lv, const std::string& prefix) {
  LogEvent(prefix + std::to_string(lv), {}, 1);
}

void FirebaseManager::LogEventContinue(const std::string& reason, int reviveNumber) {
  // The parameter's name is the revive count and its value the reason. On level 7, a second revive
  // logs "Continue_Level_7" with "2" set to the reason.
  LogEvent(Log_Name_Event::Continue + std::to_string(Modules::levelRun),
           {{std::to_string(reviveNumber), reason}}, 1);
}

void FirebaseManager::LogUserLevel() {
  // Counts the entries that are not -1. With {3, 0, -1, -1} the event is "Level_User_2"; a 0 still
  // counts as open.
  const auto open =
      std::count_if(Modules::dataLevel.begin(), Modules::dataLevel.end(), [](int v) { return v != -1; });
  LogEvent(Log_Name_Event::Level_User + std::to_string(open), {}, 1);
}

// Each limit belongs to the next bucket: 99 gives "Under 100m" and 100 gives "Form 100m to 250m".
// The labels become part of event names, so rewording one starts a separate event in the records.
std::string FirebaseManager::DistanceBucket(int meter) {
  if (meter < 100) return "Under 100m";
  if (meter < 250) return "Form 100m to 250m";
  if (meter < 500) return "Form 250m to 500m";
  if (meter < 1000) return "Form 500m to 1000m";
  if (meter < 2000) return "On 1000m";
  return "On 2000m";
}

void FirebaseManager::LogEventDieBelowMeter(int meter) {
  const std::string bucket = DistanceBucket(meter);
  // No social value is given, so this event stays out of the social network. For 300 m the name is
  // "Distance_Form 250m to 500m".
  LogEvent("Distance_" + bucket, {{bucket, "1"}});
}

std::string FirebaseManager::GroundName(const std::string& objectName) {
  std::string n = objectName;
  // Removes each "(Clone)", seven characters long, until none is left, so a copy of a copy gets
  // the same name as its source.
  for (size_t at; (at = n.find("(Clone)")) != std::string::npos;) n.erase(at, 7);
  return n;
}

void FirebaseManager::LogEventDieByGround(const std::string& cause) {
  std::string ground;
  // The piece blamed is the controller's first child. With no controller or no child, the name
  // ends at "Die_By_Ground_".
  if (GroundController* g = GroundController::Instance; g && g->transform().childCount() > 0)
    ground = GroundName(g->transform().GetChild(0)->gameObject()->name());
  // A death without a named cause carries no parameter: a parameter needs a name.
  LogEvent("Die_By_Ground_" + ground,
           cause.empty() ? std::map<std::string, std::string>{}
                         : std::map<std::string, std::string>{{cause, cause}},
           1);
}

void FirebaseManager::LogEventEarnBanana(const std::string& label) {
  LogEvent(Log_Name_Event::EarnBanana + label, {}, 1);
}
void FirebaseManager::LogEventSpentBanana(const std::string& label) {
  // The NaN still fills the optional, so the social event is sent. Leaving the argument out would
  // skip that event altogether.
  LogEvent(Log_Name_Event::SpentBanana + label, {}, kSocialNoValue);
}
void FirebaseManager::LogEventSessionTime_On_day(const std::string& bucket) {
  LogEvent(Log_Name_Event::SessionTimeOnDay + bucket, {}, 1);
}
void FirebaseManager::LogEventSessionTime_One_Game(const std::string& bucket) {
  LogEvent(Log_Name_Event::SessionTimeOneGame + bucket, {}, 1);
}
void FirebaseManager::LogEventSession_Open_Game(const std::string& n) {
  LogEvent(Log_Name_Event::SessionTimeOpenGame + n, {}, 1);
}

void FirebaseManager::ResetAnalyticsData() {
  vp::Analytics::Get().ResetData();
}

bool FirebaseManager::ValidInvitationId(const std::string& id) {
  if (id.empty() || id.size() > 128) return false;
  // Spelled-out ranges keep the result independent of the locale, which std::isalnum would not.
  return std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == ':' || c == '-';
  });
}

bool FirebaseManager::ValidDeepLink(const std::string& link) {
  if (link.size() > 512) return false;
  const bool web = link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
  if (!web) return false;
  const size_t host = link.find("://") + 3;
  if (host >= link.size() || link[host] == '/') return false;
  return std::all_of(link.begin(), link.end(), [](unsigned char c) {
    return c > 0x20 && c < 0x7f && c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`';
  });
}

void FirebaseManager::SendInviteAsync() {
  if (auto text = vp::Resources::LoadText(path))
    strEmailContent = *text;
  else
    vp::Log::Error("invitation e-mail text ", path, " missing; sending without it");
  vp::Invitation inv;
  inv.title = "Invites Play Quillmoor";
  inv.message = "Please try my app! It's awesome.";
  inv.deepLink = LinkApp;
  inv.callToAction = "Download it for FREE";
  inv.emailSubject = "Please try Quillmoor! It's awesome.";
  inv.emailHtml = strEmailContent;
  // Payment waits for the service's result; a cancelled or failed sending returns before it. The
  // callback captures nothing and calls a static method, so it does not need this component to be
  // alive.
  vp::Invitations::Get().SendInvite(inv, [](const vp::InviteResult& r) {
    if (r.cancelled) {
      vp::Log::Info("Invitation canceled.");
      return;
    }
    if (!r.error.empty()) {
      vp::Log::Info("Invitation encountered an error: ", r.error);
      return;
    }
    vp::Log::Info("SendInvite: ", r.invitationIds.size(), " invites sent successfully.");
    for (const auto& id : r.invitationIds) vp::Log::Info("SendInvite: Invite code: ", id);
    PayInvitations(r.invitationIds);
  });
}

// Ids are compared in their stored hex form. With "42" already saved, the input "A", "A", "", "B"
// leaves just "41" as fresh: the repeat, the empty id and the paid "B" are skipped, so one
// invitation pays 300 bananas.
int FirebaseManager::PayInvitations(const std::vector<std::string>& ids) {
  std::vector<std::string> paid = PaidIds();
  std::vector<std::string> fresh;
  for (const auto& raw : ids) {
    const std::string id = Hex(raw);
    if (!id.empty() && std::find(paid.begin(), paid.end(), id) == paid.end() &&
        std::find(fresh.begin(), fresh.end(), id) == fresh.end())
      fresh.push_back(id);
  }
  const int k = static_cast<int>(fresh.size());
  if (k == 0) return 0;
  paid.insert(paid.end(), fresh.begin(), fresh.end());
  // New ids sit at the end, so cutting from the front keeps the latest. With 199 saved and 3
  // fresh, the 2 oldest go.
  if (paid.size() > kPaidIdsKept) paid.erase(paid.begin(), paid.end() - kPaidIdsKept);
  {
    // The inner braces end the batch before the coin display and the logging below run.
    SaveLoadData::Batch batch;  // the bananas and the paid ids land together
    Modules::totalCoin += kBananasPerInvite * k;
    SaveLoad::SaveTotalCoin();
    SaveLoadData::SaveData(kInvitesPaidKey, Joined(paid), true);
  }
  if (PageMenu::Instance) PageMenu::Instance->UpdateCoin();
  // This call goes around LogEvent, so it must ask Ready itself. The value sent is the number of
  // newly paid invitations.
  if (FacebookController::Instance && Ready())
    FacebookController::Instance->LogEventWithName("Invited User", k);
  LogEventEarnBanana("Invited_User_" + std::to_string(k));
  LogEvent("Invite_User_" + std::to_string(k));
  return k;
}
