/*
 * Fills the shop, mission and ride models from catalogue resources in Awake, then lets Start
 * overlay the two saved model files on them, so a file that is missing or broken leaves catalogue
 * state in place. Progress is kept in two places: JSON model files, and plain keys in the
 * preference store that Store().Save() commits. SetBonusNewDay stamps TimeOpenGame at start, and
 * the quit path measures the session against that stamp, so the stamp has to come first.
 * Interstitial pacing stands apart from this and runs on real time.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>

#include "core/ModelReader.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/store/PrefStore.h"
#include "services/FirebaseManager.h"

namespace fs = std::filesystem;

namespace {
vp::PrefStore& Store() {
  return vp::PrefStore::Get();
}

// The suffix is in whole seconds, for example ".bad-1700000000" after the full file name, so two
// calls for one file within the same second give the same name.
std::string AsideName(const fs::path& file) {
  fs::path aside = file;
  aside += ".bad-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
  return aside.string();
}

// Keeps an unreadable model file for a later look instead of overwriting it with the defaults.
void MoveAside(const fs::path& file) {
  const fs::path aside = AsideName(file);
  std::error_code ec;
  // The error_code overload keeps a failed rename from throwing, so start-up goes on with the
  // defaults either way.
  fs::rename(file, aside, ec);
  if (ec)
    vp::Log::Error("could not move ", file.string(), " aside: ", ec.message());
  else
    vp::Log::Error("kept the unreadable model file as ", aside.string());
}

// A file that loaded with some fields at their defaults: the next save rewrites it, so the
// original is copied aside first.
void CopyAside(const fs::path& file) {
  const fs::path aside = AsideName(file);
  std::error_code ec;
  // A copy already made in the same second is kept, and skipping it does not count as an error.
  fs::copy_file(file, aside, fs::copy_options::skip_existing, ec);
  if (ec)
    vp::Log::Error("could not copy ", file.string(), " aside: ", ec.message());
  else
    vp::Log::Error("kept the model file as it was as ", aside.string());
}

// Largest model file read: the full catalogue of missions is well under 1 MB.
constexpr std::uintmax_t kMaxModelBytes = 16u << 20;

// Reads one model file into `model`. A file that cannot be read or parsed is logged, moved
// aside and leaves the model as it was (its defaults); a field of the wrong type or out of
// range keeps its default alone (logged, the file copied aside).
template <class Model>
bool ReadModel(const std::string& name, Model& model) {
  const fs::path file = DataManager::ModelPath(name);
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present and is moved aside
  // below instead of being reported as missing.
  if (!fs::exists(fs::symlink_status(file, ec))) {
    vp::Log::Error("model file ", file.string(), " is missing; using the defaults");
    return false;
  }
  // A folder under this name is not opened; it becomes nullopt and takes the same path as a failed
  // read.
  auto text = fs::is_regular_file(file, ec) ? vp::ReadFile(file, kMaxModelBytes) : std::nullopt;
  if (!text) {
    vp::Log::Error("model file ", file.string(), " is unreadable; using the defaults");
    MoveAside(file);
    return false;
  }
  auto json = vp::ParseJson(*text, file.string());
  // Parsing works on a copy because FromJsonOverwrite may throw halfway; `model` is replaced only
  // once the whole file has been taken in. The copy starts from the current contents, so rejected
  // fields keep the catalogue's values.
  Model loaded = model;
  ModelReader reader;
  bool ok = json.has_value();
  if (ok) {
    try {
      loaded.FromJsonOverwrite(*json, reader);
    } catch (const std::exception& e) {
      vp::Log::Error("model file ", file.string(), ": ", e.what());
      ok = false;
    }
  }
  if (!ok) {
    vp::Log::Error("model file ", file.string(), " cannot be parsed; using the defaults");
    MoveAside(file);
    return false;
  }
  for (const std::string& p : reader.problems()) vp::Log::Error("model file ", file.string(), ": ", p);
  // This has to happen before any save rewrites the file. Field problems do not fail the read: the
  // model is still taken over and the result is true.
  if (!reader.problems().empty()) CopyAside(file);
  model = std::move(loaded);
  return true;
}

template <class Model>
bool WriteModel(const std::string& name, const Model& model) {
  const fs::path file = DataManager::ModelPath(name);
  if (!vp::WriteFileAtomic(file, model.ToJson().dump())) {
    vp::Log::Error("model file ", file.string(), " was not saved");
    return false;
  }
  return true;
}

// Unlike ReadModel, this parses into a fresh Model, so nothing of the previous contents is merged
// in. The caller's model is assigned after a complete parse, and a missing or malformed resource
// leaves it as it was.
template <class Model>
void LoadCatalogue(const char* resource, Model& model) {
  if (!vp::Resources::Exists(resource)) {
    vp::Log::Info("catalogue ", resource, " is not in the build; the model starts empty");
    return;
  }
  auto text = vp::Resources::LoadText(resource);
  if (!text) return;
  auto json = vp::ParseJson(*text, resource);
  if (!json) return;
  try {
    Model m;
    m.FromJsonOverwrite(*json);
    model = std::move(m);
  } catch (const std::exception& e) {
    vp::Log::Error("catalogue ", resource, " is malformed: ", e.what());
  }
}

std::string NowText() {
  return GameClock::ToText(GameClock::Now());
}

// Bounds-checked access that always yields a usable reference. With 3 records, index 3 or -1 is
// logged and gives the scratch record, so a write there never reaches the catalogue. The scratch
// is static and wiped on each miss, which stops an earlier stray write from being read back later.
template <class List>
auto& At(List& list, int i, const char* what) {
  using Rec = typename List::value_type;
  if (i < 0 || i >= static_cast<int>(list.size())) {
    static Rec scratch{};
    vp::Log::Error("catalogue has no ", what, " record ", i);
    scratch = Rec{};
    return scratch;
  }
  return list[static_cast<size_t>(i)];
}
}  // namespace

DataManager::DataManager() = default;

DataManager::~DataManager() {
  Instance.Release(this);
}

// The quoted names, odd spellings included, are the keys handed to the serializer; changing one is
// a data change, not a rename. Members not listed here, such as numberTutorial, are not passed to
// it.
void DataManager::Serialize(vp::Fields& f) {
  f("LinkAppAndroid", LinkAppAndroid)("LinkAppIOS", LinkAppIOS)("BonusAchivement", BonusAchivement)(
      "loadSeceneTutorial", loadSeceneTutorial)("chapterTutorial", chapterTutorial);
}

// An object that fails to claim the slot leaves at once, so a duplicate neither reloads the
// settings nor refills the models. Catalogues are loaded here so that they are in place before
// Start reads the saves over them.
void DataManager::Awake() {
  if (!Instance.Claim(this)) return;
  if (gameObject()) vp::Engine::Get().DontDestroyOnLoad(gameObject());
  Modules::LoadSettings();
  LoadCatalogues();
}

// The mission catalogue is parsed once and copied: LoadData later overlays the save on
// missonOnGameSave, while missonOnGame stays as loaded. Rides have a single model that serves as
// both. Calling this after LoadData replaces loaded mission progress with the catalogue.
void DataManager::LoadCatalogues() {
  shopModel.Load();
  LoadCatalogue(kMissionCatalogue, missonOnGame);
  missonOnGameSave = missonOnGame;
  LoadCatalogue(kObjectCatalogue, objectUnlockModel_Save);
}

void DataManager::Start() {
  if (Instance != this) return;
  Modules::GetSaveData();
  Modules::myFBController = gameObject();
  Modules::myAdController = gameObject();
  SetBonusNewDay();
  canShowAds = true;
  adsBlockedUntil_ = 0;
  LoadData();
  // The day clock writes plain keys; commit them with the start-up state.
  Store().Save();
}

// The flag makes this run once, since a second pass would add the session to the day's total
// again. The session events write keys of their own, so the store is committed last.
void DataManager::OnApplicationQuit() {
  if (Instance != this || quitHandled_) return;
  quitHandled_ = true;
  Store().SetString(SaveID::TimeQuitGame, NowText());
  SaveData();
  EventSesiontimeOnday();
  Store().Save();
}

// Neither the model files nor the session totals are written here; they wait for the quit, as the
// app may resume.
void DataManager::OnApplicationPause(bool paused) {
  if (paused && Instance == this) Store().Save();
}

// linkSave must stay relative, because joining an absolute path would drop the data folder.
fs::path DataManager::ModelPath(const std::string& name) {
  return vp::Paths::DataDir() / (std::string(linkSave) + name + fileExtension);
}

// The two writes are independent: if the mission file fails, the ride file is still attempted.
void DataManager::SaveData() {
  WriteModel(SaveID::SaveMissionOnGameModel, missonOnGameSave);
  WriteModel(SaveID::SaveObjectUnlockModel, objectUnlockModel_Save);
  vp::Trace::Event("save", {{"what", "models"}});
}

void DataManager::SaveDataMission() {
  WriteModel(SaveID::SaveMissionOnGameModel, missonOnGameSave);
}

bool DataManager::FirstLaunch() {
  // Only a data folder with nothing in it is new. A store that could not be read (moved aside,
  // locked, a folder in its place) still means a player was here: their models stay.
  if (Store().existedAtOpen()) return false;
  std::error_code ec;
  for (const char* name : {SaveID::SaveMissionOnGameModel, SaveID::SaveObjectUnlockModel})
    if (fs::exists(fs::symlink_status(ModelPath(name), ec))) return false;
  return true;
}

// The read results can be ignored because a failed read leaves the catalogue state. If just one of
// the files is missing, the other is still loaded.
void DataManager::LoadData() {
  if (FirstLaunch()) {
    ResetData();
    return;
  }
  ReadModel(SaveID::SaveMissionOnGameModel, missonOnGameSave);
  ReadModel(SaveID::SaveObjectUnlockModel, objectUnlockModel_Save);
}

// Records are reset in place, so the lists keep their catalogue entries. The shop model is not
// touched, and the result goes to disk at once.
void DataManager::ResetData() {
  for (MissionLevel& l : missonOnGameSave.missionLevels) l.ResetData();
  for (MissionLevel& l : missonOnGame.missionLevels) l.ResetData();
  for (InfoObject& o : objectUnlockModel_Save.NewObjects) o.ResetData();
  SaveData();
}

// The enum value is the index into the catalogue list, so the catalogue's order has to match the
// enum's. The same holds for the two upgrade lookups below.
int& DataManager::TotalShopItem(TypeItemBuy type) {
  return At(shopModel.shop_Items, static_cast<int>(type), "consumable").having;
}
int& DataManager::LevelItemUpgrade(TYPE_ITEM_UPGRADE type) {
  return At(shopModel.shop_Upgrade_Items, static_cast<int>(type), "power-up upgrade").levelCurent;
}
int& DataManager::LevelObjectUpgrade(TYPE_OBJECT_UPGRADE type) {
  return At(shopModel.shop_Upgrade_Objects, static_cast<int>(type), "ride upgrade").levelCurent;
}
int DataManager::LoadData_TotalShopItem(TypeItemBuy type) {
  return TotalShopItem(type);
}
// The number is stored as given, with no range check and no save. For a type without a record it
// lands in the scratch record and is lost.
void DataManager::Setdata_TotalShopItem(TypeItemBuy type, int number) {
  TotalShopItem(type) = number;
}
int DataManager::LoadData_LevelItemUpgrade(TYPE_ITEM_UPGRADE type) {
  return LevelItemUpgrade(type);
}
void DataManager::Setdata_Level_ItemUpgrade(TYPE_ITEM_UPGRADE type, int number) {
  LevelItemUpgrade(type) = number;
}
int DataManager::LoadData_LevelObjectUpgrade(TYPE_OBJECT_UPGRADE type) {
  return LevelObjectUpgrade(type);
}
void DataManager::Setdata_Level_ObjectUpgrade(TYPE_OBJECT_UPGRADE type, int number) {
  LevelObjectUpgrade(type) = number;
}

// A cost equal to the coins held counts: with 500 coins, 500 is affordable and 501 is not.
// Consumables are not considered.
bool DataManager::HaveUpgradeOnShop() const {
  for (const auto& r : shopModel.shop_Upgrade_Items)
    if (r.cost() <= Modules::totalCoin) return true;
  for (const auto& r : shopModel.shop_Upgrade_Objects)
    if (r.cost() <= Modules::totalCoin) return true;
  return false;
}

void DataManager::CheatLevel() {
  for (size_t i = 0; i < Modules::dataLevel.size() && i < 5; ++i) Modules::dataLevel[i] = 0;
}

// --- day clock ---

int DataManager::LastDay() {
  // The fallback 0 is never a day of the month, so a store without this key always counts as a new
  // day.
  return Store().GetInt(SaveID::LastDayReward, 0);
}

void DataManager::SetBonusNewDay() {
  // One reading serves both the day number and the stamps, so they cannot fall on different sides
  // of midnight.
  const GameClock::TimePoint now = timeNow();
  const std::string nowText = GameClock::ToText(now);
  const int day = GameClock::DayOfMonth(now);
  vp::PrefStore& s = Store();
  if (day != LastDay()) {
    s.SetString(SaveID::FirstOpenAppOnDay, SaveID::True);
    s.SetString(SaveID::FreeSpin, SaveID::True);
    s.SetString(SaveID::Reward, SaveID::True);
    s.SetString(SaveID::SpecialSaled, SaveID::True);
    s.SetString(SaveID::TimeQuitSpin, nowText);
    s.SetString(SaveID::TimeSpecialCDQuitGame, nowText);
    s.SetString(SaveID::canCDSpecial, SaveID::True);
    s.SetInt(SaveID::LastDayReward, day);
    s.SetInt(SaveID::TimeOnDay, 0);
    s.SetInt(SaveID::NumberTimeUserPlayOnDay, 1);
    // Because this sits inside the day check, a Day_7 key set to True stays that way until the day
    // changes.
    if (s.GetString(SaveID::ClearDaily) == SaveID::True || s.GetString(SaveID::Day_7) == SaveID::True)
      ClearDailyReward();
  }
  // Written on every start, new day or not, because timePlayOneGame measures from it.
  s.SetString(SaveID::TimeOpenGame, nowText);
}

void DataManager::ClearDailyReward() {
  vp::PrefStore& s = Store();
  for (const char* k : {SaveID::Day_1, SaveID::Day_2, SaveID::Day_3, SaveID::Day_4, SaveID::Day_5,
                        SaveID::Day_6, SaveID::Day_7})
    s.SetString(k, SaveID::False);
  s.SetString(SaveID::ClearDaily, SaveID::False);
  s.SetInt(SaveID::NumberReward, 0);
}

double DataManager::timePlayOneGame() {
  const std::string text = Store().GetString(SaveID::TimeOpenGame, "");
  auto opened = GameClock::Parse(text);
  if (!opened) {
    // Treated as "opened now": the session counts as zero seconds rather than failing.
    vp::Log::Error("TimeOpenGame \"", text, "\" is not a date; counting this session from now");
    return 0;
  }
  const auto d = GameClock::Now() - *opened;
  return std::chrono::duration<double>(d).count();
}

// Computes without storing: a saved 120 and a session of 45.9 seconds give 165. A clock set back
// makes the session negative, which the lower clamp handles.
int DataManager::TimeOnDay() {
  // Clamped: a far-off "TimeOpenGame" or a stored total near the top must not overflow.
  const double total =
      static_cast<double>(Store().GetInt(SaveID::TimeOnDay, 0)) + std::trunc(timePlayOneGame());
  return static_cast<int>(std::clamp(total, 0.0, static_cast<double>(INT_MAX)));
}

// Upper bounds are exclusive and tested in rising order: 299.9 is "Under_5m", 300 is "Over_5m" and
// 3600 is "Over_1h".
std::string DataManager::SessionBucket(double t) {
  if (t < 300) return "Under_5m";
  if (t < 600) return "Over_5m";
  if (t < 900) return "Over_10m";
  if (t < 1800) return "Over_15m";
  if (t < 3600) return "Over_30m";
  return "Over_1h";
}

// TimeOpenGame is not moved forward here, so this must run once per session; the quit flag sees to
// that on the quit path.
void DataManager::ReturnTimeOnDay() {
  const int t = TimeOnDay();
  const std::string b = SessionBucket(t);
  Store().SetInt(SaveID::TimeOnDay, TimeOnDay());
  FirebaseManager::LogEventSessionTime_On_day(b);
}

void DataManager::ReturnTimeOneGame() {
  FirebaseManager::LogEventSessionTime_One_Game(SessionBucket(timePlayOneGame()));
}

// The event carries the count from before the increase: the first session of a new day finds 1,
// reports "1" and leaves 2.
void DataManager::ReturnNumberOpenGameOnday() {
  const int n = Store().GetInt(SaveID::NumberTimeUserPlayOnDay, 0);
  if (n == INT_MAX) vp::Log::Error(SaveID::NumberTimeUserPlayOnDay, " is at its largest; it stays there");
  Store().SetInt(SaveID::NumberTimeUserPlayOnDay, n < INT_MAX ? n + 1 : n);
  FirebaseManager::LogEventSession_Open_Game(std::to_string(n));
}

void DataManager::EventSesiontimeOnday() {
  FirebaseManager::LogUserLevel();
  ReturnTimeOnDay();
  ReturnTimeOneGame();
  ReturnNumberOpenGameOnday();
}

// --- interstitial pacing ---

double DataManager::RealNow() const {
  if (realClock) return realClock();
  return vp::Engine::Exists() ? vp::Engine::Get().time().realtimeSinceStartup : 0.0;
}

// No timer reopens the gate; it is checked when someone asks. A request at second 100 blocks until
// 160, and a query at exactly 160 opens it.
void DataManager::RefreshAdsGate() {
  if (!canShowAds && RealNow() >= adsBlockedUntil_) canShowAds = true;
}

bool DataManager::canShowAdsNow() {
  RefreshAdsGate();
  return canShowAds;
}

void DataManager::ShowAdsInter() {
  RefreshAdsGate();
  // Leaving here keeps the gate as it was, so a request made offline does not use up the gap.
  if (!Modules::HaveInternet() || !canShowAds) return;
  if (showInterstitial)
    showInterstitial();
  else
    vp::Log::Info("interstitial requested; no ad manager is listening");
  canShowAds = false;
  // The clock is read after the callback returns, so the gap counts from then.
  adsBlockedUntil_ = RealNow() + kInterstitialGap;
}
