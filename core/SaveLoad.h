#pragma once
// Every saved key of the game state with its encoding and default. Guarded values go through
// SaveLoadData (plain copy + enciphered check copy); a missing, tampered or unverified value
// reads as its default.
#include <functional>
#include <map>
#include <string>
#include <vector>

class SaveLoad {
 public:
  // System language name (as the platform names it: "English", "Vietnamese", "Unknown", ...)
  // to the two-letter code of the language files.
  static const std::map<std::string, std::string>& COUTRY_CODES();
  static std::string ToCountryCode(const std::string& language);
  // The device's system language name. Replaceable for tests and for platforms that report it
  // differently; the default reads the locale.
  static std::function<std::string()> systemLanguage;
  // The platform's system language as a name ("en" -> "English"); "Unknown" when unlisted.
  static std::string DefaultSystemLanguage();

  // Integers (default 0).
  static int LoadTotalCoin();
  static void SaveTotalCoin();
  static int LoadTotalMagnet();
  static void SaveTotalMagnet();
  static int LoadTotal2XBanana();
  static void SaveTotal2XBanana();
  static int LoadTotalProtect();
  static void SaveTotalProtect();
  static int LoadTotalReborn();
  static void SaveTotalReborn();
  static int LoadLevelMagnet();
  static void SaveLevelMagnet();
  static int LoadLevel2XBanana();
  static void SaveLevel2XBanana();
  static int LoadLevelProtect();
  static void SaveLevelProtect();
  static int LoadLevelSuft();
  static void SaveLevelSuft();
  static int LoadLevelRhino();
  static void SaveLevelRhino();
  static int LoadLevelCarpet();
  static void SaveLevelCarpet();
  static int LoadLevelBoar();
  static void SaveLevelBoar();
  static int LoadLevelSkateboard();
  static void SaveLevelSkateboard();
  static int LoadLevelJetpack();
  static void SaveLevelJetpack();
  static int LoadLevelPogo();
  static void SaveLevelPogo();
  static int LoadLevelBird();
  static void SaveLevelBird();
  static int LoadExpPlayer();
  static void SaveExpPlayer();
  static int LoadHighScore();
  static void SaveHighScore();

  // Flags (default false).
  static bool LoadFirstRecharge();
  static void SaveFirstRecharge();
  static bool LoadGetFirstRecharge();
  static void SaveGetFirstRecharge();
  static bool LoadRateApp();
  static void SaveRateApp();
  static bool LoadFirstTutorial();
  static void SaveFirstTutorial();
  static bool LoadLuckyCharm();
  static void SaveLuckyCharm();
  static bool LoadGoldenBanana();
  static void SaveGoldenBanana();
  static bool LoadRemoveAds();
  static void SaveRemoveAds();
  static bool LoadMegaSale();
  static void SaveMegaSale();
  static bool LoadWaterBounce();
  static void SaveWaterBounce();
  static bool LoadAirBounce();
  static void SaveAirBounce();

  // Best stars per level: -1 locked, 0 open, 1-3 stars; always Modules::totalLevel entries.
  static std::vector<int> LoadLevelData();
  static void SaveLevelData(const std::vector<int>& listData);
  // The list a fresh install starts with: level 1 open, all others locked.
  static std::vector<int> FreshLevelData();

  static std::string LoadCodeLanguage();
  static void SaveCodeLanguage();

  // Sets Modules::soundSetting and musicSetting (absent reads as 1) / stores both, sound first.
  static void LoadAudioSetting();
  static void SaveAudioSetting();

  // The achievement task states ("TaskData"). The task list itself lives with the achievements;
  // these read and write the stored states. The load gives the stored pieces (possibly fewer
  // than totalTask, which then set only the states they have) or the fresh list.
  static std::vector<int> LoadTaskState(int totalTask);
  static void SaveTaskState(const std::vector<int>& states);
  static std::vector<int> FreshTaskState(int totalTask);

  // Achievement counters (integer loads; the achievements set their fields and maxima).
  static int LoadCollectStar();
  static void SaveCollectStar(int v);
  static int LoadPassLevel();
  static void SavePassLevel(int v);
  static int LoadCollectMagnet();
  static void SaveCollectMagnet(int v);
  static int LoadCollectProtect();
  static void SaveCollectProtect(int v);
  static int LoadCollect2XBanana();
  static void SaveCollect2XBanana(int v);
  static int LoadRunMarathon();
  static void SaveRunMarathon(int v);
  static int LoadCollectFlying();
  static void SaveCollectFlying(int v);
  static int LoadRunFlying();
  static void SaveRunFlying(int v);
  static int LoadCollectSkateboard();
  static void SaveCollectSkateboard(int v);
  static int LoadRunSkateboard();
  static void SaveRunSkateboard(int v);
  static int LoadCollectRhino();
  static void SaveCollectRhino(int v);
  static int LoadRunRhino();
  static void SaveRunRhino(int v);
  static int LoadCollectStupidBird();
  static void SaveCollectStupidBird(int v);
  static int LoadRunStupidBird();
  static void SaveRunStupidBird(int v);

  // The encodings, for keys that have no named twin (for example "EndlessMetter").
  static int LoadInt(const std::string& key, int def = 0);
  static void SaveInt(const std::string& key, int value);
  static bool LoadFlag(const std::string& key);
  static void SaveFlag(const std::string& key, bool value);
  // A ";"-separated list of integers; pieces that are not integers read as `bad`.
  static std::vector<int> ParseIntList(const std::string& s, int bad);
  static std::string JoinIntList(const std::vector<int>& v);
};
