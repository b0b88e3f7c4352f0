/*
 * Fills the game's in-memory state from the saved keys and builds the score server's links.
 * LoadSettings reads the base address and rewrites the links; GetSaveData copies stored values
 * into the static fields and, for shop counts and upgrade levels, through reference accessors into
 * the data manager's catalogue. The data manager therefore has to exist before GetSaveData runs,
 * or those values land in a scratch integer. The play mode, the current level and the tutorial
 * mark have no field here and are read from the preference store on each call.
 */
#include "core/Modules.h"

#include "core/DataManager.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"

namespace {
constexpr const char* kServerSetting = "Config/Server";
constexpr const char* kDefaultServer = "http://127.0.0.1:8765";

// Gives the base address without trailing slashes, because LoadSettings appends paths that begin
// with one: "host//" becomes "host". A missing file, unparsable text, a baseUrl that is not a
// string, or one made only of slashes all end at the logged default.
std::string ReadServerBase() {
  auto text = vp::Resources::LoadText(kServerSetting);
  if (text)
    if (auto j = vp::ParseJson(*text, kServerSetting);
        j && j->is_object() && j->contains("baseUrl") && (*j)["baseUrl"].is_string()) {
      // The type checks in the condition above come first because get<std::string>() throws on a
      // value of another type.
      std::string base = (*j)["baseUrl"].get<std::string>();
      while (!base.empty() && base.back() == '/') base.pop_back();
      if (!base.empty()) return base;
    }
  vp::Log::Error("score server setting ", kServerSetting, " missing or malformed; using ", kDefaultServer);
  return kDefaultServer;
}

// With no data manager yet, the catalogue accessors hand out a scratch value so callers never
// crash; what is written there is lost, which the log says once.
int& Scratch(const char* what) {
  static int scratch = 0;
  static bool told = false;
  // One flag serves all the accessors, so only the first name that falls back is logged.
  if (!told) {
    vp::Log::Error("catalogue value ", what, " used before the data manager exists");
    told = true;
  }
  // Cleared on each call, because every name shares this one integer: without it, a value written
  // through one accessor would be read back through another.
  scratch = 0;
  return scratch;
}
}  // namespace

// Entries are told apart by position, not by text: indexes 4, 5 and 6 are all "Rocks". Inserting
// or removing a line shifts every later index, so the order must stay in step with whatever
// indexes the table.
const std::vector<std::string> Modules::missionName = {"Bananas",
                                                       "Boxs",
                                                       "BananaBunch",
                                                       "Chestnuts",
                                                       "Rocks",
                                                       "Rocks",
                                                       "Rocks",
                                                       "Traps",
                                                       "Traps",
                                                       "Stone Colums",
                                                       "Rolling Stones",
                                                       "Rolling Rocks",
                                                       "Rolling Coconuts",
                                                       "Fallentrees",
                                                       "Falling Stones",
                                                       "Climbing vines",
                                                       "Hippos",
                                                       "Pads",
                                                       "Turles",
                                                       "Mushrooms",
                                                       "Bushs",
                                                       "WoodBoxs",
                                                       "Spiderwebs",
                                                       "Swamps",
                                                       "Mushrooms",
                                                       "Bushs",
                                                       "Straws",
                                                       "Potatos",
                                                       "Mushrooms",
                                                       "Spiders",
                                                       "Moles",
                                                       "TreeMonsters",
                                                       "Natives",
                                                       "Koong",
                                                       "Frogs",
                                                       "Wolfs",
                                                       "Double Bananas",
                                                       "Magnets",
                                                       "Protects",
                                                       "Surfs",
                                                       "Double Jumps",
                                                       "Fishs"};

// These starting values make the links usable before LoadSettings has run; it later replaces all
// of them, even when it ends up with the same default.
std::string Modules::linkPostFBScore = std::string(kDefaultServer) + "/Vorplex/PostFBScore.php";
std::string Modules::linkGetFBScore = std::string(kDefaultServer) + "/Vorplex/GetFBScore.php";
std::string Modules::linkGetFBScoreFriend = std::string(kDefaultServer) + "/Vorplex/GetFBScoreFriend.php";
std::string Modules::linkGetMoreGame = std::string(kDefaultServer) + "/Vorplex/GetMoreGame.php";

void Modules::LoadSettings() {
  const std::string base = ReadServerBase();
  linkPostFBScore = base + "/Vorplex/PostFBScore.php";
  linkGetFBScore = base + "/Vorplex/GetFBScore.php";
  linkGetFBScoreFriend = base + "/Vorplex/GetFBScoreFriend.php";
  linkGetMoreGame = base + "/Vorplex/GetMoreGame.php";
}

// Each accessor looks up the data manager afresh and returns a reference into its catalogue, so
// reading and assigning use the same function: totalMagnet() = 3 changes the catalogue entry
// itself. #NAME turns the accessor's name into the text that Scratch logs.
#define VP_SHOP_ACCESSOR(NAME, METHOD, ENUM)                              \
  int& Modules::NAME() {                                                  \
    if (DataManager* dm = DataManager::Instance) return dm->METHOD(ENUM); \
    return Scratch(#NAME);                                                \
  }
// Counts of owned items are keyed by TypeItemBuy, item levels by TYPE_ITEM_UPGRADE and ride levels
// by TYPE_OBJECT_UPGRADE, so Magnet appears twice with different meanings. A new line here also
// needs its declaration in the class.
VP_SHOP_ACCESSOR(totalMagnet, TotalShopItem, TypeItemBuy::Magnet)
VP_SHOP_ACCESSOR(total2XBanana, TotalShopItem, TypeItemBuy::X2Banana)
VP_SHOP_ACCESSOR(totalProtect, TotalShopItem, TypeItemBuy::Protect)
VP_SHOP_ACCESSOR(totalReborn, TotalShopItem, TypeItemBuy::Reborn)
VP_SHOP_ACCESSOR(levelMagnet, LevelItemUpgrade, TYPE_ITEM_UPGRADE::Magnet)
VP_SHOP_ACCESSOR(level2XBanana, LevelItemUpgrade, TYPE_ITEM_UPGRADE::X2Banana)
VP_SHOP_ACCESSOR(levelProtect, LevelItemUpgrade, TYPE_ITEM_UPGRADE::Protect)
VP_SHOP_ACCESSOR(levelSuft, LevelItemUpgrade, TYPE_ITEM_UPGRADE::Suft)
VP_SHOP_ACCESSOR(levelRhino, LevelObjectUpgrade, TYPE_OBJECT_UPGRADE::Rhino)
VP_SHOP_ACCESSOR(levelCarpet, LevelObjectUpgrade, TYPE_OBJECT_UPGRADE::Carpet)
VP_SHOP_ACCESSOR(levelBoar, LevelObjectUpgrade, TYPE_OBJECT_UPGRADE::Boar)
VP_SHOP_ACCESSOR(levelSkateboard, LevelObjectUpgrade, TYPE_OBJECT_UPGRADE::Sketaboard)
VP_SHOP_ACCESSOR(levelJetpack, LevelObjectUpgrade, TYPE_OBJECT_UPGRADE::Jetpack)
VP_SHOP_ACCESSOR(levelPogo, LevelObjectUpgrade, TYPE_OBJECT_UPGRADE::Pogo)
#undef VP_SHOP_ACCESSOR

int Modules::modePlayControll() {
  // A stored 0 and an absent key both come back as 1; other values pass through unchecked, so the
  // setter's caller is responsible for the range.
  const int m = vp::PrefStore::Get().GetInt(SaveID::ModePlay, 0);
  return m == 0 ? 1 : m;
}

void Modules::SetModePlayControll(int mode) {
  vp::PrefStore::Get().SetInt(SaveID::ModePlay, mode);
}

int Modules::level_Current() {
  return vp::PrefStore::Get().GetInt(SaveID::LevelCurrentKey, 0);
}

void Modules::SetLevel_Current(int level) {
  vp::PrefStore::Get().SetInt(SaveID::LevelCurrentKey, level);
}

bool Modules::tutorial() {
  // This is the key "Tutorialfirstime", separate from the firstTutorial field, which GetSaveData
  // loads from the guarded key "Tutorial". Changing one does not affect the other.
  return vp::PrefStore::Get().GetString(SaveID::Tutorial, "") != SaveID::True;
}

bool Modules::HaveInternet() {
  // An empty std::function tests false, which selects the platform's answer; calling it while
  // empty would throw.
  if (internetProbe) return internetProbe();
  return vp::Application::internetReachable();
}

void Modules::GetSaveData() {
  // The language has to be loaded before SetListTextFont below, which picks the text folder by
  // matching codeLanguage against the language list.
  codeLanguage = SaveLoad::LoadCodeLanguage();
  totalCoin = SaveLoad::LoadTotalCoin();
  // Assigning through the accessor writes into the data manager's catalogue; plain fields such as
  // totalCoin and levelBird are set directly.
  totalMagnet() = SaveLoad::LoadTotalMagnet();
  total2XBanana() = SaveLoad::LoadTotal2XBanana();
  totalProtect() = SaveLoad::LoadTotalProtect();
  totalReborn() = SaveLoad::LoadTotalReborn();
  levelMagnet() = SaveLoad::LoadLevelMagnet();
  level2XBanana() = SaveLoad::LoadLevel2XBanana();
  levelProtect() = SaveLoad::LoadLevelProtect();
  levelSuft() = SaveLoad::LoadLevelSuft();
  levelBird = SaveLoad::LoadLevelBird();
  levelRhino() = SaveLoad::LoadLevelRhino();
  levelBoar() = SaveLoad::LoadLevelBoar();
  levelCarpet() = SaveLoad::LoadLevelCarpet();
  levelSkateboard() = SaveLoad::LoadLevelSkateboard();
  levelJetpack() = SaveLoad::LoadLevelJetpack();
  levelPogo() = SaveLoad::LoadLevelPogo();
  expPlayer = SaveLoad::LoadExpPlayer();
  highScore = SaveLoad::LoadHighScore();
  // The list is sized by totalLevel, so a change to that field must happen before this call to
  // have an effect here.
  dataLevel = SaveLoad::LoadLevelData();
  firstRecharge = SaveLoad::LoadFirstRecharge();
  firstTutorial = SaveLoad::LoadFirstTutorial();
  rateApp = SaveLoad::LoadRateApp();
  getFirstRecharge = SaveLoad::LoadGetFirstRecharge();
  luckyCharm = SaveLoad::LoadLuckyCharm();
  goldenBanana = SaveLoad::LoadGoldenBanana();
  removeAds = SaveLoad::LoadRemoveAds();
  megaSale = SaveLoad::LoadMegaSale();
  waterBounce = SaveLoad::LoadWaterBounce();
  airBounce = SaveLoad::LoadAirBounce();
  // May also change codeLanguage: a code missing from the language list is replaced by the first
  // listed one and saved.
  SetListTextFont();
  GetFlagLanguage();
  // Unlike the loaders above, this one returns nothing and writes soundSetting and musicSetting
  // itself.
  SaveLoad::LoadAudioSetting();
  // The hook is empty unless the achievements have set it, so they must do so before GetSaveData
  // runs to be loaded.
  if (loadAchievements)
    loadAchievements();
  else
    vp::Log::Info("achievements not linked in; their lists and counters are not loaded");
}
