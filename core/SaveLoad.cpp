/*
 * Turns the game's state into stored text and back: integers in decimal, flags as "1" or "0",
 * lists joined by semicolons. Everything passes through SaveLoadData, with the guarded form
 * requested for all keys but the language code. Loaders mostly return a value that
 * Modules::GetSaveData places in its fields, while most savers take the current value from
 * Modules, so a field must be changed before its saver is called. Missing or unreadable data falls
 * back to a default and does not stop loading.
 */
#include "core/SaveLoad.h"

#include <charconv>

#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveLoadData.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace {
// Two-letter locale language to the platform's language name.
std::string LanguageName(const std::string& iso) {
  // Several codes share a name: "iw" and "in" are the older ISO codes for Hebrew and Indonesian,
  // and "no", "nb" and "nn" all give Norwegian. Each name produced here has to exist in
  // COUTRY_CODES, or it ends up as "EN".
  static const std::map<std::string, std::string> names = {
      {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
      {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
      {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
      {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
      {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},
      {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
      {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
      {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"pl", "Polish"},
      {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
      {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
      {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
      {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"}};
  std::string lower;
  // Only the first two characters count, so "vi_VN" and "VI" both become "vi". The conversion is
  // done by hand so it does not depend on the C locale.
  for (char c : iso.substr(0, 2)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  auto it = names.find(lower);
  return it == names.end() ? "Unknown" : it->second;
}

// Succeeds only if the whole text is one integer in range; empty text, "+5", " 5" and "5x" all
// fail. After a failure *out may already hold a partial number, 5 for "5x", so callers must not
// use it.
bool ParseInt(const std::string& s, int* out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, *out);
  return ec == std::errc() && p == e;
}

int LoadGuardedInt(const char* key) {
  return SaveLoad::LoadInt(key, 0);
}
void SaveGuardedInt(const char* key, int v) {
  SaveLoad::SaveInt(key, v);
}
}  // namespace

std::string SaveLoad::DefaultSystemLanguage() {
  return LanguageName(vp::Application::systemLanguage());
}

// Kept as a replaceable function, so the first-start language can be chosen without asking the
// platform.
std::function<std::string()> SaveLoad::systemLanguage = SaveLoad::DefaultSystemLanguage;

// The codes are compared with the lines of "Languages/Info" by Modules::GetIndexLanguage; one not
// listed there selects the first language. A local static is built on first use, so the table is
// ready even for calls made during static initialisation.
const std::map<std::string, std::string>& SaveLoad::COUTRY_CODES() {
  static const std::map<std::string, std::string> codes = {{"Afrikaans", "ZA"},
                                                           {"Arabic", "SA"},
                                                           {"Basque", "US"},
                                                           {"English", "US"},
                                                           {"Belarusian", "BY"},
                                                           {"Bulgarian", "BJ"},
                                                           {"Catalan", "ES"},
                                                           {"Spanish", "ES"},
                                                           {"Chinese", "CN"},
                                                           {"ChineseSimplified", "CN"},
                                                           {"ChineseTraditional", "CN"},
                                                           {"Czech", "HK"},
                                                           {"Danish", "DK"},
                                                           {"Dutch", "BE"},
                                                           {"Estonian", "EE"},
                                                           {"Faroese", "FU"},
                                                           {"Finnish", "FI"},
                                                           {"French", "FR"},
                                                           {"German", "DE"},
                                                           {"Greek", "JR"},
                                                           {"Hebrew", "IL"},
                                                           {"Hungarian", "HU"},
                                                           {"Icelandic", "IS"},
                                                           {"Indonesian", "ID"},
                                                           {"Italian", "IT"},
                                                           {"Japanese", "JP"},
                                                           {"Korean", "KR"},
                                                           {"Latvian", "LV"},
                                                           {"Lithuanian", "LT"},
                                                           {"Norwegian", "NO"},
                                                           {"Polish", "PL"},
                                                           {"Portuguese", "PT"},
                                                           {"Romanian", "RO"},
                                                           {"Russian", "RU"},
                                                           {"SerboCroatian", "SP"},
                                                           {"Slovak", "SK"},
                                                           {"Slovenian", "SI"},
                                                           {"Swedish", "SE"},
                                                           {"Thai", "TH"},
                                                           {"Turkish", "TR"},
                                                           {"Ukrainian", "UA"},
                                                           {"Vietnamese", "VN"},
                                                           {"Unknown", "EN"}};
  return codes;
}

std::string SaveLoad::ToCountryCode(const std::string& language) {
  auto it = COUTRY_CODES().find(language);
  return it == COUTRY_CODES().end() ? "EN" : it->second;
}

// An absent key gives the default silently, while damaged text such as "12a" gives it with a log
// entry.
int SaveLoad::LoadInt(const std::string& key, int def) {
  const std::string s = SaveLoadData::LoadData(key, true);
  if (s.empty()) return def;
  int v = 0;
  if (!ParseInt(s, &v)) {
    vp::Log::Error("saved value ", key, " is not an integer; using ", def);
    return def;
  }
  return v;
}

void SaveLoad::SaveInt(const std::string& key, int value) {
  SaveLoadData::SaveData(key, std::to_string(value), true);
}

bool SaveLoad::LoadFlag(const std::string& key) {
  // Anything other than exactly "1", including an absent key, counts as false.
  return SaveLoadData::LoadData(key, true) == "1";
}

void SaveLoad::SaveFlag(const std::string& key, bool value) {
  SaveLoadData::SaveData(key, value ? "1" : "0", true);
}

// Every piece yields one element, so "3;x;1" with bad = -1 gives 3, -1, 1. Even empty text gives a
// single bad element, which is why the loaders test for it before calling.
std::vector<int> SaveLoad::ParseIntList(const std::string& s, int bad) {
  std::vector<int> out;
  size_t start = 0;
  while (true) {
    const size_t end = s.find(';', start);
    const std::string piece = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int v = 0;
    // A bad piece is replaced and not dropped, because dropping it would move all later values to
    // the wrong index.
    out.push_back(ParseInt(piece, &v) ? v : bad);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// The inverse of ParseIntList for a list with elements. An empty list becomes empty text, which
// the loaders treat as nothing saved.
std::string SaveLoad::JoinIntList(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) s += ';';
    s += std::to_string(v[i]);
  }
  return s;
}

// MIRROR is pasted into the saver and evaluated at each call, so the value current at that moment
// is stored; the loader only returns its value and leaves the mirror alone. The flag macro below
// works the same way, while the counter macro takes the value as a parameter.
#define VP_INT_KEY(NAME, KEY, MIRROR) \
  int SaveLoad::Load##NAME() {        \
    return LoadGuardedInt(KEY);       \
  }                                   \
  void SaveLoad::Save##NAME() {       \
    SaveGuardedInt(KEY, MIRROR);      \
  }
// Entries whose mirror is an accessor call need the data manager to exist when saving. Before that
// the accessor yields a scratch 0, which would overwrite the stored number.
VP_INT_KEY(TotalCoin, SaveID::TotalCoin, Modules::totalCoin)
VP_INT_KEY(TotalMagnet, SaveID::TotalMagnet, Modules::totalMagnet())
VP_INT_KEY(Total2XBanana, SaveID::Total2XBanana, Modules::total2XBanana())
VP_INT_KEY(TotalProtect, SaveID::TotalProtect, Modules::totalProtect())
VP_INT_KEY(TotalReborn, SaveID::TotalReborn, Modules::totalReborn())
VP_INT_KEY(LevelMagnet, SaveID::LevelMagnet, Modules::levelMagnet())
VP_INT_KEY(Level2XBanana, SaveID::Level2XBanana, Modules::level2XBanana())
VP_INT_KEY(LevelProtect, SaveID::LevelProtect, Modules::levelProtect())
VP_INT_KEY(LevelSuft, SaveID::LevelSuft, Modules::levelSuft())
VP_INT_KEY(LevelRhino, SaveID::LevelRhino, Modules::levelRhino())
VP_INT_KEY(LevelCarpet, SaveID::LevelCarpet, Modules::levelCarpet())
VP_INT_KEY(LevelBoar, SaveID::LevelBoar, Modules::levelBoar())
VP_INT_KEY(LevelSkateboard, SaveID::LevelSkateboard, Modules::levelSkateboard())
VP_INT_KEY(LevelJetpack, SaveID::LevelJetpack, Modules::levelJetpack())
VP_INT_KEY(LevelPogo, SaveID::LevelPogo, Modules::levelPogo())
VP_INT_KEY(LevelBird, SaveID::LevelBird, Modules::levelBird)
VP_INT_KEY(ExpPlayer, SaveID::ExpPlayer, Modules::expPlayer)
VP_INT_KEY(HighScore, SaveID::HighScore, Modules::highScore)
#undef VP_INT_KEY

#define VP_FLAG_KEY(NAME, KEY, MIRROR) \
  bool SaveLoad::Load##NAME() {        \
    return LoadFlag(KEY);              \
  }                                    \
  void SaveLoad::Save##NAME() {        \
    SaveFlag(KEY, MIRROR);             \
  }
VP_FLAG_KEY(FirstRecharge, SaveID::FirstRecharge, Modules::firstRecharge)
VP_FLAG_KEY(GetFirstRecharge, SaveID::GetFirstRecharge, Modules::getFirstRecharge)
VP_FLAG_KEY(RateApp, SaveID::RateApp, Modules::rateApp)
VP_FLAG_KEY(FirstTutorial, SaveID::FirstTutorial, Modules::firstTutorial)
VP_FLAG_KEY(LuckyCharm, SaveID::LuckyCharm, Modules::luckyCharm)
VP_FLAG_KEY(GoldenBanana, SaveID::GoldenBanana, Modules::goldenBanana)
VP_FLAG_KEY(RemoveAds, SaveID::RemoveAds, Modules::removeAds)
VP_FLAG_KEY(MegaSale, SaveID::MegaSale, Modules::megaSale)
VP_FLAG_KEY(WaterBounce, SaveID::WaterBounce, Modules::waterBounce)
VP_FLAG_KEY(AirBounce, SaveID::AirBounce, Modules::airBounce)
#undef VP_FLAG_KEY

#define VP_COUNTER_KEY(NAME, KEY)    \
  int SaveLoad::Load##NAME() {       \
    return LoadGuardedInt(KEY);      \
  }                                  \
  void SaveLoad::Save##NAME(int v) { \
    SaveGuardedInt(KEY, v);          \
  }
VP_COUNTER_KEY(CollectStar, SaveID::CollectStar)
VP_COUNTER_KEY(PassLevel, SaveID::PassLevel)
VP_COUNTER_KEY(CollectMagnet, SaveID::CollectMagnet)
VP_COUNTER_KEY(CollectProtect, SaveID::CollectProtect)
VP_COUNTER_KEY(Collect2XBanana, SaveID::Collect2XBanana)
VP_COUNTER_KEY(RunMarathon, SaveID::RunMarathon)
VP_COUNTER_KEY(CollectFlying, SaveID::CollectFlying)
VP_COUNTER_KEY(RunFlying, SaveID::RunFlying)
VP_COUNTER_KEY(CollectSkateboard, SaveID::CollectSkateboard)
VP_COUNTER_KEY(RunSkateboard, SaveID::RunSkateboard)
VP_COUNTER_KEY(CollectRhino, SaveID::CollectRhino)
VP_COUNTER_KEY(RunRhino, SaveID::RunRhino)
VP_COUNTER_KEY(CollectStupidBird, SaveID::CollectStupidBird)
VP_COUNTER_KEY(RunStupidBird, SaveID::RunStupidBird)
#undef VP_COUNTER_KEY

std::vector<int> SaveLoad::FreshLevelData() {
  // std::max keeps a negative totalLevel from turning into a huge unsigned size.
  std::vector<int> v(static_cast<size_t>(std::max(Modules::totalLevel, 0)), -1);
  // Only the first level starts at 0; with totalLevel 4 the list is 0, -1, -1, -1.
  if (!v.empty()) v[0] = 0;
  return v;
}

std::vector<int> SaveLoad::LoadLevelData() {
  const std::string s = SaveLoadData::LoadData(SaveID::LevelData, true);
  if (s.empty()) return FreshLevelData();
  std::vector<int> v = ParseIntList(s, -1);
  // Fits the saved list to the present number of levels: with totalLevel 4, "3;0" becomes 3, 0,
  // -1, -1, and entries beyond the fourth are cut off.
  v.resize(static_cast<size_t>(std::max(Modules::totalLevel, 0)), -1);
  return v;
}

void SaveLoad::SaveLevelData(const std::vector<int>& listData) {
  SaveLoadData::SaveData(SaveID::LevelData, JoinIntList(listData), true);
}

std::string SaveLoad::LoadCodeLanguage() {
  std::string s = SaveLoadData::LoadData(SaveID::CodeLanguage, false);
  if (s.empty()) {
    // Reached when no code is saved. A locale "vi" passes through "Vietnamese" to "VN"; an empty
    // systemLanguage function leads to the code for "Unknown".
    s = ToCountryCode(systemLanguage ? systemLanguage() : "Unknown");
    // Must come before the save, because SaveCodeLanguage takes its value from this field and not
    // from s.
    Modules::codeLanguage = s;
    SaveCodeLanguage();
  }
  return s;
}

void SaveLoad::SaveCodeLanguage() {
  SaveLoadData::SaveData(SaveID::CodeLanguage, Modules::codeLanguage, false);
}

void SaveLoad::LoadAudioSetting() {
  // The default of 1 applies only while nothing readable is saved; a stored 0 is kept.
  Modules::soundSetting = LoadInt(SaveID::SoundSetting, 1);
  Modules::musicSetting = LoadInt(SaveID::MusicSetting, 1);
}

void SaveLoad::SaveAudioSetting() {
  SaveInt(SaveID::SoundSetting, Modules::soundSetting);
  SaveInt(SaveID::MusicSetting, Modules::musicSetting);
}

std::vector<int> SaveLoad::FreshTaskState(int totalTask) {
  // Indexes of the tasks that start in state 1; the others start at 0. The numbers are positions
  // in the task list, so inserting or removing a task means adjusting every later start.
  static constexpr int kChainStarts[] = {0, 9, 17, 24, 31, 38, 48, 53, 58, 63, 68, 73, 78, 83};
  std::vector<int> v(static_cast<size_t>(std::max(totalTask, 0)), 0);
  for (int i : kChainStarts)
    if (i < totalTask) v[static_cast<size_t>(i)] = 1;
  return v;
}

std::vector<int> SaveLoad::LoadTaskState(int totalTask) {
  const std::string s = SaveLoadData::LoadData(SaveID::TaskData, true);
  if (s.empty()) return FreshTaskState(totalTask);
  std::vector<int> v = ParseIntList(s, 0);
  // Drops saved states beyond the present number of tasks; a list that is shorter keeps its
  // length.
  if (static_cast<int>(v.size()) > totalTask) v.resize(static_cast<size_t>(std::max(totalTask, 0)));
  return v;
}

void SaveLoad::SaveTaskState(const std::vector<int>& states) {
  SaveLoadData::SaveData(SaveID::TaskData, JoinIntList(states), true);
}
