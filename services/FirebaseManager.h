#pragma once
// The game's analytics vocabulary, invitations and deep links, through the platform's analytics
// (vp::Analytics) and invitation (vp::Invitations) services. Locally the events are JSON lines in
// analytics.jsonl in the data folder and never leave the device.
//
// Nothing is recorded before the player agrees: the first launch asks (BoxConsent), the
// settings page shows and changes the answer. Until the service is initialised and the player
// has agreed, every logging operation is dropped (the same name is not sent to the social
// network either).
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveID.h"
#include "platform/core/Component.h"

class Log_Name_Event {
 public:
  static constexpr const char* Event_Ads_LeaveTheApplication = "Ads_LeaveTheApplication";
  static constexpr const char* Event_Ads_ClickBaner = "Ads_Clicked_Baner";
  static constexpr const char* Endless_Start = "Endless_Start";
  static constexpr const char* Endless_Complete = "Endless_Complete";
  static constexpr const char* Level_User = "Level_User_";
  static constexpr const char* Level_Start = "Level_Start_";
  static constexpr const char* Level_Victory = "Level_Victory_";
  static constexpr const char* Level_Failed = "Level_Failed_";
  static constexpr const char* Monkey_Die_ = "Monkey_Die_Map_";
  static constexpr const char* Km_Die = "User_EventDie_Meter";
  static constexpr const char* Continue = "Continue_Level_";
  static constexpr const char* EarnBanana = "Banana_Earn_";
  static constexpr const char* SpentBanana = "Banana_Spent_";
  static constexpr const char* SessionTimeOnDay = "Session_Time_Day_";
  static constexpr const char* SessionTimeOneGame = "Session_Time_Game_";
  static constexpr const char* SessionTimeOpenGame = "Session_Time_OpenGame_Day_";
};

class FirebaseManager : public vp::Component {
 public:
  static inline FirebaseManager* Instance = nullptr;
  static constexpr const char* kLogFile = "analytics.jsonl";
  static constexpr const char* kConsentKey = SaveID::AnalyticsConsent;
  // Guarded key: the invitation ids already paid for (newest last).
  static constexpr const char* kInvitesPaidKey = "InvitesPaid";
  static constexpr int kBananasPerInvite = 300;

  bool firebaseInitialized = false;
  std::string LinkApp;  // the store page, the invitation's deep link (a setting)
  std::string strEmailContent;
  std::string path = "Test - Quillmoor content for Email-invite";

  FirebaseManager();
  ~FirebaseManager() override;
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The player's answer; nullopt while never asked.
  static std::optional<bool> Consent();
  // Saves the answer at once and turns collection on or off.
  static void SetConsent(bool agreed);

  // Records one event (and, with socialValue, the same name as a social-network app event;
  // kSocialNoValue sends it without a value).
  static constexpr double kSocialNoValue = std::numeric_limits<double>::quiet_NaN();
  static void LogEvent(const std::string& name, const std::map<std::string, std::string>& params = {},
                       std::optional<double> socialValue = std::nullopt);
  static std::filesystem::path LogPath();

  static void LogEventStartTutorial();
  static void LogEventFinishTutorial();
  static void LevelStart(int lv, const std::string& prefix);
  static void LevelEnd(int lv, const std::string& prefix);
  static void LevelDie(int lv, const std::string& prefix);
  // reviveNumber: the run's revive count after this revive.
  static void LogEventContinue(const std::string& reason, int reviveNumber);
  static void LogUserLevel();
  static void LogEventDieBelowMeter(int meter);
  static void LogEventDieByGround(const std::string& cause);
  static void LogEventEarnBanana(const std::string& label);
  static void LogEventSpentBanana(const std::string& label);
  static void LogEventSessionTime_On_day(const std::string& bucket);
  static void LogEventSessionTime_One_Game(const std::string& bucket);
  static void LogEventSession_Open_Game(const std::string& n);
  static void ResetAnalyticsData();

  static std::string DistanceBucket(int meter);
  // "Die_By_Ground_" follows the ground piece's name without its "(Clone)".
  static std::string GroundName(const std::string& objectName);

  // Sends an app invitation; each one sent pays kBananasPerInvite.
  void SendInviteAsync();
  // Pays for the ids of a completed sending that were not paid before: bananas and the paid
  // ids reach the disk in one commit. Returns how many were paid.
  static int PayInvitations(const std::vector<std::string>& ids);

  // Outside input: an invitation id is 1..128 of [A-Za-z0-9._:-]; a deep link is an http(s)
  // address of at most 512 printable characters without spaces, quotes or angle brackets.
  static bool ValidInvitationId(const std::string& id);
  static bool ValidDeepLink(const std::string& link);

 private:
  void Initialise();
  static bool Ready();
};
