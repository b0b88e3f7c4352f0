#pragma once
// The one object that lives for the whole run of the app: it holds the catalogue and the mission
// and ride models, loads the saved state at start, runs the day clock, measures play time, saves
// the two model files and paces interstitial ads.
#include <filesystem>
#include <functional>
#include <string>

#include "core/Enums.h"
#include "core/GameClock.h"
#include "core/MissonOnGameModel.h"
#include "core/ObjectUnlockModel.h"
#include "core/ShopModel.h"
#include "platform/core/Component.h"
#include "platform/core/InstanceSlot.h"

class DataManager : public vp::Component {
 public:
  static inline vp::InstanceSlot<DataManager> Instance;  // one at a time (InstanceSlot.h)

  static constexpr const char* linkSave = "Assets/Resources/SaveData/";
  static constexpr const char* fileExtension = ".dat";
  static constexpr double kInterstitialGap = 60;  // seconds of real time
  static constexpr const char* kMissionCatalogue = "Catalogue/Missions";
  static constexpr const char* kObjectCatalogue = "Catalogue/ObjectUnlock";

  ShopModel shopModel;
  MissonOnGameModel missonOnGame;
  MissonOnGameModel missonOnGameSave;
  ObjectUnlockModel objectUnlockModel_Save;

  bool BonusAchivement = false;
  bool Rate = false;
  std::string LinkAppAndroid;
  std::string LinkAppIOS;
  bool loadSeceneTutorial = false;
  bool chapterTutorial = false;
  int numberTutorial = 0;
  bool OnShowTutorial = false;
  bool Special = false;
  bool IAPBuying = false;
  GAME_FINISH game_Finish = GAME_FINISH::None;
  PAGE_SHOP pageShopStart = PAGE_SHOP::Item;

  // How an interstitial is asked for; the ad manager sets it when it joins this object. Unset:
  // the request is logged and counted as made.
  std::function<void()> showInterstitial;
  // Real time in seconds (not scaled, not paused); defaults to the engine's real time.
  std::function<double()> realClock;

  DataManager();
  ~DataManager() override;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  // A paused app may be killed without a quit: the plain keys written so far go to disk.
  void OnApplicationPause(bool paused) override;

  // Loads the catalogue assets (shop, missions, rides) into the models; Awake does it.
  void LoadCatalogues();

  void SaveData();
  void SaveDataMission();
  void LoadData();
  void ResetData();
  // No preference store and no model file was there when this launch began.
  static bool FirstLaunch();

  int LoadData_TotalShopItem(TypeItemBuy type);
  void Setdata_TotalShopItem(TypeItemBuy type, int number);
  int LoadData_LevelItemUpgrade(TYPE_ITEM_UPGRADE type);
  void Setdata_Level_ItemUpgrade(TYPE_ITEM_UPGRADE type, int number);
  int LoadData_LevelObjectUpgrade(TYPE_OBJECT_UPGRADE type);
  void Setdata_Level_ObjectUpgrade(TYPE_OBJECT_UPGRADE type, int number);
  // References to the live fields (what the Modules accessors hand out).
  int& TotalShopItem(TypeItemBuy type);
  int& LevelItemUpgrade(TYPE_ITEM_UPGRADE type);
  int& LevelObjectUpgrade(TYPE_OBJECT_UPGRADE type);

  bool HaveUpgradeOnShop() const;
  void CheatLevel();

  void SetBonusNewDay();
  static void ClearDailyReward();
  static GameClock::TimePoint timeNow() { return GameClock::Now(); }
  static int LastDay();
  static int TimeOnDay();
  static double timePlayOneGame();

  void EventSesiontimeOnday();
  static void ReturnTimeOnDay();
  static void ReturnTimeOneGame();
  static void ReturnNumberOpenGameOnday();
  // The session bucket of a play time in seconds ("Under_5m" ... "Over_1h").
  static std::string SessionBucket(double seconds);

  void ShowAdsInter();
  bool canShowAdsNow();

  // Where a model file lives: <data folder>/Assets/Resources/SaveData/<name>.dat
  static std::filesystem::path ModelPath(const std::string& name);

 private:
  void RefreshAdsGate();
  double RealNow() const;

  bool canShowAds = true;
  double adsBlockedUntil_ = 0;
  bool quitHandled_ = false;
};
