/*
 * Gives every saved value one agreed name, so that the code that saves, loads and imports it uses
 * the same string. The string, not the constant's name, identifies the stored value, and several
 * differ, such as Reward, stored as "Rewarded". Changing a string cuts players off from what is
 * already stored under it. The import table in SaveImportCheck pairs these names with the form and
 * range of their values, and refuses any name it does not list.
 */
#pragma once
// Names of the saved keys. Guarded keys (enciphered, with a check copy) are saved through
// SaveLoad; plain keys are written straight into the preference store.
#include <string_view>

class SaveID {
 public:
  // --- guarded keys ---
  static constexpr const char* TotalCoin = "TotalCoin";
  // Modules reaches these four item counts through accessors onto the shop catalogue; setting one
  // there does not save it under its key.
  static constexpr const char* TotalMagnet = "TotalMagnet";
  static constexpr const char* Total2XBanana = "Total2XBanana";
  static constexpr const char* TotalProtect = "TotalProtect";
  static constexpr const char* TotalReborn = "TotalReborn";
  // From here to LevelPogo an import accepts 0 to 5, so a higher top level needs the import table
  // changed too.
  static constexpr const char* LevelMagnet = "LevelMagnet";
  static constexpr const char* Level2XBanana = "Level2XBanana";
  static constexpr const char* LevelProtect = "LevelProtect";
  static constexpr const char* LevelSuft = "LevelSuft";
  static constexpr const char* LevelRhino = "LevelRhino";
  static constexpr const char* LevelCarpet = "LevelCarpet";
  static constexpr const char* LevelBoar = "LevelBoar";
  static constexpr const char* LevelSkateboard = "LevelSkateboard";
  static constexpr const char* LevelJetpack = "LevelJetpack";
  static constexpr const char* LevelPogo = "LevelPogo";
  // Modules holds this level in a field of its own, and the import table does not give it the 0 to
  // 5 limit of the levels above.
  static constexpr const char* LevelBird = "LevelBird";
  static constexpr const char* ExpPlayer = "ExpPlayer";
  static constexpr const char* HighScore = "HighScore";
  // One number per level, -1 to 3, joined by semicolons as in "3;1;-1". An import must bring
  // exactly Modules::totalLevel entries.
  static constexpr const char* LevelData = "LevelData";
  // From here to AirBounce the values are yes-or-no flags: true or false in an imported file, "1"
  // or "0" as the text to store.
  static constexpr const char* FirstRecharge = "FirstRecharge";
  static constexpr const char* GetFirstRecharge = "GetFirstRecharge";
  static constexpr const char* RateApp = "RateApp";
  // Stored as "Tutorial", and separate from the constant named Tutorial below, which is stored as
  // "Tutorialfirstime".
  static constexpr const char* FirstTutorial = "Tutorial";
  static constexpr const char* LuckyCharm = "LuckyCharm";
  static constexpr const char* GoldenBanana = "GoldenBanana";
  static constexpr const char* RemoveAds = "RemoveAds";
  static constexpr const char* MegaSale = "MegaSale";
  static constexpr const char* WaterBounce = "WaterBounce";
  static constexpr const char* AirBounce = "AirBounce";
  // Sound and music are the numbers 0 or 1, not flags, so an import refuses true and false for
  // them.
  static constexpr const char* SoundSetting = "SoundSetting";
  static constexpr const char* MusicSetting = "MusicSetting";
  static constexpr const char* CodeLanguage = "CodeLanguage";  // plain text, not enciphered
  // A semicolon-joined list like LevelData, but of 0 to 3 and with a variable length, from one
  // entry up to the task total.
  static constexpr const char* TaskData = "TaskData";
  // From here to EndlessMetter each value is a single whole number.
  static constexpr const char* CollectStar = "CollectStar";
  static constexpr const char* PassLevel = "PassLevel";
  static constexpr const char* CollectMagnet = "CollectMagnet";
  static constexpr const char* CollectProtect = "CollectProtect";
  static constexpr const char* Collect2XBanana = "Collect2XBanana";
  static constexpr const char* RunMarathon = "RunMarathon";
  static constexpr const char* CollectFlying = "CollectFlying";
  static constexpr const char* RunFlying = "RunFlying";
  static constexpr const char* CollectSkateboard = "CollectSkateboard";
  static constexpr const char* RunSkateboard = "RunSkateboard";
  static constexpr const char* CollectRhino = "CollectRhino";
  static constexpr const char* RunRhino = "RunRhino";
  static constexpr const char* CollectStupidBird = "CollectStupidBird";
  static constexpr const char* RunStupidBird = "RunStupidBird";
  static constexpr const char* EndlessMetter = "EndlessMetter";

  // --- plain keys ---
  static constexpr const char* Tutorial = "Tutorialfirstime";
  static constexpr const char* ModePlay = "ModePlaySelect";
  // Plain flags hold the words "true" or "false", unlike the "1" and "0" of the guarded flags.
  static constexpr const char* FirstOpenAppOnDay = "FirstOpenAppOnDay";
  static constexpr const char* Day_1 = "Day_1";
  static constexpr const char* Day_2 = "Day_2";
  static constexpr const char* Day_3 = "Day_3";
  static constexpr const char* Day_4 = "Day_4";
  static constexpr const char* Day_5 = "Day_5";
  static constexpr const char* Day_6 = "Day_6";
  static constexpr const char* Day_7 = "Day_7";
  static constexpr const char* ClearDaily = "ClearDaily";
  // An import accepts 0 to 7 here, 1 to 31 for LastDayReward and 0 to 6 for Day_Reward.
  static constexpr const char* NumberReward = "NumberReward";
  static constexpr const char* Reward = "Rewarded";
  static constexpr const char* LastDayReward = "LastdayReward";
  static constexpr const char* Day_Reward = "Day_Reward";
  // A date-time text that GameClock::Parse must be able to read; TimeQuitGame, TimeQuitSpin and
  // TimeSpecialCDQuitGame follow the same rule.
  static constexpr const char* TimeOpenGame = "TimeOpenGame";
  static constexpr const char* TimeQuitGame = "TimeQuitGame";
  // A whole number, although its partner TimeQuitSpin is a date-time.
  static constexpr const char* TimeSpinCD = "TimeSpinCD";
  static constexpr const char* TimeQuitSpin = "TimeQuitSpin";
  static constexpr const char* FreeSpin = "FreeSpin";
  static constexpr const char* NumberSpin = "NumberSpin";
  // Bananas a spin still owes (guarded): paid a moment after the spin, or at the next start.
  static constexpr const char* SpinPrizePending = "SpinPrizePending";
  // The dates the daily gift and the calendar last paid for, newest first, comma-separated
  // ("2027-01-02,2027-01-01").
  static constexpr const char* DailyGiftPaid = "DailyGiftPaid";
  static constexpr const char* DailyCalendarPaid = "DailyCalendarPaid";
  static constexpr const char* SpecialSaled = "SpecialSale";
  static constexpr const char* canCDSpecial = "canCDSpecial";
  static constexpr const char* TimeSpcialCD = "TimeSpcialCD";
  static constexpr const char* TimeSpecialCDQuitGame = "TimeSpecialCDQuitGame";
  static constexpr const char* TotalStarAchiment = "TotalStarAchiment";
  static constexpr const char* TimeOnDay = "TimeOnDay";
  static constexpr const char* NumberTimeUserPlayOnDay = "NumberTimeUserPlayOnDay";
  // Plain keys the design leaves without a constant; named here so nobody retypes them.
  static constexpr const char* LevelCurrentKey = "level_Current";
  static constexpr const char* OldLevelAchvKey = "oldLevel_Achv";
  // The player's answer to the analytics question: "true", "false", absent until asked.
  static constexpr const char* AnalyticsConsent = "AnalyticsConsent";

  // Plain flags are compared with these exact lower-case words, so "True" or "1" fails an import.
  static constexpr const char* True = "true";
  static constexpr const char* False = "false";

  // Names of the two model files, not preference keys.
  static constexpr const char* SaveMissionOnGameModel = "SaveMissionOnGameModel";
  // Neither model name is in the import table, so an import reports one found among the keys;
  // models travel in a section of their own.
  static constexpr const char* SaveObjectUnlockModel = "SaveObjectUnlockModel";

  // Kept for completeness; nothing reads them.
  static constexpr const char* BackgroundNumber = "BackgroundNumber";
  static constexpr const char* TutUseItem_Protect = "TutUseItem_Protect";
  static constexpr const char* TutUseItem_Magnet = "TutUseItem_Magnet";
};
