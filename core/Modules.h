#pragma once
// The game's one in-memory copy of the saved state and its configuration. Screens read and change
// these fields directly and save a changed key at once through SaveLoad.
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/ListCodeFlag.h"
#include "core/ListTextFont.h"
#include "core/MissonOnGameModel.h"

namespace vp {
class GameObject;
}

class Modules {
 public:
  static inline std::string gameName = "Vorplex";
  static inline std::string gameVersion = "1.0";
  static inline std::string codeLanguage = "EN";
  // Fonts of the current language by font number, as resource paths ("" when missing).
  static inline std::vector<std::string> listFont;
  static inline std::vector<ListTextFont> listTextFont;
  static inline std::vector<ListCodeFlag> listFlag;
  static inline std::vector<int> dataLevel;
  static const std::vector<std::string> missionName;
  static inline std::vector<MissionLevel> missionLevels;
  static inline int totalLevel = 60;
  static inline int indexTaskLevel = -1;
  static inline int numLevelPerPage = 12;
  static inline int soundSetting = 1;
  static inline int musicSetting = 1;
  static inline bool haveNative = false;
  static inline int NumberPageLoading = 0;
  static inline int highScore = 0;
  static inline int expPlayer = 0;
  static inline int totalCoin = 0;
  static inline int levelBird = 0;
  static inline int costMagnet = 200;
  static inline int cost2XBanana = 200;
  static inline int costProtect = 200;
  static inline int costReborn = 500;
  static inline bool runEndless = false;
  static inline int levelRun = 1;
  static inline bool bird_out = false;
  static inline float requestTime = 0.1f;
  static inline float maxTime = 3;
  static inline vp::GameObject* myFBController = nullptr;
  static inline vp::GameObject* myAdController = nullptr;
  static inline std::string myFBId;
  static inline std::string myFBName;
  static inline std::string myFBAvatarLink;
  // The signed-in user's picture, as the texture key the social-network client stored it under.
  static inline std::string myFBAvatar;
  static std::string linkPostFBScore;
  static std::string linkGetFBScore;
  static std::string linkGetFBScoreFriend;
  static std::string linkGetMoreGame;
  static inline int timeShowInterAd = 3;
  static inline int countTimeShow = 0;
  static inline type_RewardAds typeRewardVideo = type_RewardAds::None;
  static inline int coinRewardVideo = 200;
  static inline std::string oldScene = "Menu";
  static inline std::string oldSceneShop = "Menu";
  static inline bool tabIAPBuyCoin = false;
  static inline bool tabShopItem = true;
  static inline bool additiveIAP = false;
  static inline bool pauseTimeSave = false;
  static inline bool firstRecharge = false;
  static inline bool firstTutorial = false;
  static inline bool rateApp = false;
  static inline bool getFirstRecharge = false;
  static inline bool luckyCharm = false;
  static inline bool goldenBanana = false;
  static inline bool removeAds = false;
  static inline bool megaSale = false;
  static inline bool waterBounce = false;
  static inline bool airBounce = false;
  static inline bool special = false;

  // Reads the build's settings (the score server's base URL, assets/Config/Server.json) into the
  // links above; the data manager calls it when it is created.
  static void LoadSettings();

  // Accessors onto the shop catalogue of the data manager. Setting one saves nothing.
  static int& totalMagnet();
  static int& total2XBanana();
  static int& totalProtect();
  static int& totalReborn();
  static int& levelMagnet();
  static int& level2XBanana();
  static int& levelProtect();
  static int& levelSuft();
  static int& levelRhino();
  static int& levelCarpet();
  static int& levelBoar();
  static int& levelSkateboard();
  static int& levelJetpack();
  static int& levelPogo();

  // The plain key "ModePlaySelect": 1 or 2; 0 or absent reads as 1.
  static int modePlayControll();
  static void SetModePlayControll(int mode);
  // The plain key "level_Current" (0 when absent).
  static int level_Current();
  static void SetLevel_Current(int level);

  // True until the tutorial scene has been started once ("Tutorialfirstime" is not "true").
  static bool tutorial();
  // Any network reachability. Replaceable for tests (`internetProbe`).
  static bool HaveInternet();
  static inline std::function<bool()> internetProbe;

  // Loads the whole saved state, in the fixed order (language, bananas, catalogue counts and
  // levels, experience, levels, flags, language texts, audio, achievements).
  static void GetSaveData();
  // Builds the achievement lists and loads their states and counters; set by the achievements
  // when they link in. GetSaveData calls it at its place in the order.
  static inline std::function<void()> loadAchievements;

  // Localisation resources.
  static int GetIndexLanguage();
  static void SetListTextFont();
  static void GetFlagLanguage();
  // "Languages/Info" split into lines (trailing line feeds dropped).
  static std::vector<std::string> LanguageCodes();
};
