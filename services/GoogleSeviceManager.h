#pragma once
// Game-services achievements and the distance leaderboard, through the platform's game-services
// client (vp::GameServices; locally it keeps everything in the data folder). The ids are per-title
// settings read from "Config/GameServices" by their GoogleID names. The service's screens are
// the in-game boxes BoxGameAchievements and BoxGameLeaderboard of the scene that shows them.
#include <string>

#include "platform/core/Component.h"

class GoogleSeviceManager : public vp::Component {
 public:
  static inline GoogleSeviceManager* Instance = nullptr;
  // Real seconds in the app before the 30-minute achievement unlocks.
  float playTimeAchievementSeconds = 1800;

  GoogleSeviceManager();
  ~GoogleSeviceManager() override;
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The configured id of a GoogleID name; "" (logged once) when the setting lacks it.
  static std::string Id(const std::string& name);

  static void SignIn();
  static void SettingPopupGravity();
  static bool Authenticated();
  static void ShowAchivementUI();
  static void ShowLeaderbroadUI();
  static void ShowLeaderbroadUIWithID(const std::string& id);
  static void UnlockAchivement(const std::string& _nameAchive);
  static void IncrementAchivemnet(const std::string& _nameAchive, int _number);
  static void PostScoreLeaderbroad(long long _score);
  static void SignOut();

  // What the service holds (tests and screens).
  static bool Unlocked(const std::string& id);
  static int Increments(const std::string& id);
  static long long BestScore();
  // Drops the client so the next call opens the one of the current data folder (tests).
  static void Reset();
};
