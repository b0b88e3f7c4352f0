#include "core/SaveTransfer.h"

#include <climits>
#include <cstdio>
#include <ctime>
#include <set>

#include "core/GameClock.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"
#include "platform/store/StoreBackup.h"

namespace fs = std::filesystem;

namespace {

// The achievement task list's length; a stored list may be shorter (it sets the states it has).
constexpr int kTotalTask = 88;
// Guarded values keep their check copy under the key followed by this.
const std::string kCheckSuffix = "mh";

enum class Kind {
  Int,        // guarded integer
  Flag,       // guarded "1"/"0"
  LevelList,  // guarded ";" list, one entry per level
  TaskList,   // guarded ";" list of task states
  Code,       // the language code: plain text through the guarded layer, no check copy
  PlainInt,   // plain integer key
  PlainFlag,  // plain "true"/"false" text
  PlainDate,  // plain date-time text
};

struct KeySpec {
  const char* name;
  Kind kind;
  int min = 0;
  int max = INT_MAX;
  int def = 0;
};

const std::vector<KeySpec>& Keys() {
  static const std::vector<KeySpec> keys = [] {
    const int lastLevelIndex = std::max(Modules::totalLevel - 1, 0);
    return std::vector<KeySpec>{
        {SaveID::TotalCoin, Kind::Int},
        {SaveID::TotalMagnet, Kind::Int},
        {SaveID::Total2XBanana, Kind::Int},
        {SaveID::TotalProtect, Kind::Int},
        {SaveID::TotalReborn, Kind::Int},
        {SaveID::LevelMagnet, Kind::Int, 0, 5},
        {SaveID::Level2XBanana, Kind::Int, 0, 5},
        {SaveID::LevelProtect, Kind::Int, 0, 5},
        {SaveID::LevelSuft, Kind::Int, 0, 5},
        {SaveID::LevelRhino, Kind::Int, 0, 5},
        {SaveID::LevelCarpet, Kind::Int, 0, 5},
        {SaveID::LevelBoar, Kind::Int, 0, 5},
        {SaveID::LevelSkateboard, Kind::Int, 0, 5},
        {SaveID::LevelJetpack, Kind::Int, 0, 5},
        {SaveID::LevelPogo, Kind::Int, 0, 5},
        {SaveID::LevelBird, Kind::Int},
        {SaveID::ExpPlayer, Kind::Int},
        {SaveID::HighScore, Kind::Int},
        {SaveID::LevelData, Kind::LevelList, -1, 3},
        {SaveID::FirstRecharge, Kind::Flag},
        {SaveID::GetFirstRecharge, Kind::Flag},
        {SaveID::RateApp, Kind::Flag},
        {SaveID::FirstTutorial, Kind::Flag},
        {SaveID::LuckyCharm, Kind::Flag},
        {SaveID::GoldenBanana, Kind::Flag},
        {SaveID::RemoveAds, Kind::Flag},
        {SaveID::MegaSale, Kind::Flag},
        {SaveID::WaterBounce, Kind::Flag},
        {SaveID::AirBounce, Kind::Flag},
        {SaveID::SoundSetting, Kind::Int, 0, 1, 1},
        {SaveID::MusicSetting, Kind::Int, 0, 1, 1},
        {SaveID::CodeLanguage, Kind::Code},
        {SaveID::TaskData, Kind::TaskList, 0, 3},
        {SaveID::CollectStar, Kind::Int},
        {SaveID::PassLevel, Kind::Int},
        {SaveID::CollectMagnet, Kind::Int},
        {SaveID::CollectProtect, Kind::Int},
        {SaveID::Collect2XBanana, Kind::Int},
        {SaveID::RunMarathon, Kind::Int},
        {SaveID::CollectFlying, Kind::Int},
        {SaveID::RunFlying, Kind::Int},
        {SaveID::CollectSkateboard, Kind::Int},
        {SaveID::RunSkateboard, Kind::Int},
        {SaveID::CollectRhino, Kind::Int},
        {SaveID::RunRhino, Kind::Int},
        {SaveID::CollectStupidBird, Kind::Int},
        {SaveID::RunStupidBird, Kind::Int},
        {SaveID::EndlessMetter, Kind::Int},
        {SaveID::Tutorial, Kind::PlainFlag},
        {SaveID::ModePlay, Kind::PlainInt, 0, 2},
        {SaveID::FirstOpenAppOnDay, Kind::PlainFlag},
        {SaveID::Day_1, Kind::PlainFlag},
        {SaveID::Day_2, Kind::PlainFlag},
        {SaveID::Day_3, Kind::PlainFlag},
        {SaveID::Day_4, Kind::PlainFlag},
        {SaveID::Day_5, Kind::PlainFlag},
        {SaveID::Day_6, Kind::PlainFlag},
        {SaveID::Day_7, Kind::PlainFlag},
        {SaveID::ClearDaily, Kind::PlainFlag},
        {SaveID::NumberReward, Kind::PlainInt, 0, 7},
        {SaveID::Reward, Kind::PlainFlag},
        {SaveID::LastDayReward, Kind::PlainInt, 1, 31},
        {SaveID::Day_Reward, Kind::PlainInt, 0, 6},
        {SaveID::TimeOpenGame, Kind::PlainDate},
        {SaveID::TimeQuitGame, Kind::PlainDate},
        {SaveID::TimeSpinCD, Kind::PlainInt},
        {SaveID::TimeQuitSpin, Kind::PlainDate},
        {SaveID::FreeSpin, Kind::PlainFlag},
        {SaveID::NumberSpin, Kind::PlainInt},
        {SaveID::SpecialSaled, Kind::PlainFlag},
        {SaveID::canCDSpecial, Kind::PlainFlag},
        {SaveID::TimeSpcialCD, Kind::PlainInt},
        {SaveID::TimeSpecialCDQuitGame, Kind::PlainDate},
        {SaveID::TotalStarAchiment, Kind::PlainInt},
        {SaveID::TimeOnDay, Kind::PlainInt},
        {SaveID::NumberTimeUserPlayOnDay, Kind::PlainInt},
        {SaveID::LevelCurrentKey, Kind::PlainInt, 0, lastLevelIndex},
        {SaveID::OldLevelAchvKey, Kind::PlainInt},
    };
  }();
  return keys;
}

const KeySpec* FindKey(const std::string& name) {
  for (const KeySpec& k : Keys())
    if (name == k.name) return &k;
  return nullptr;
}

bool IsGuarded(Kind k) {
  return k == Kind::Int || k == Kind::Flag || k == Kind::LevelList || k == Kind::TaskList;
}

std::string Range(const KeySpec& k) {
  return k.max == INT_MAX ? std::to_string(k.min) + " or more"
                          : std::to_string(k.min) + " to " + std::to_string(k.max);
}

bool ParseInt(const std::string& s, int* out) {
  if (s.empty()) return false;
  std::vector<int> one = SaveLoad::ParseIntList(s, INT_MIN);
  if (one.size() != 1 || (one[0] == INT_MIN && s != std::to_string(INT_MIN))) return false;
  *out = one[0];
  return true;
}

bool IsCountryCode(const std::string& code) {
  for (const auto& [language, c] : SaveLoad::COUTRY_CODES())
    if (c == code) return true;
  return false;
}

// A short picture of a JSON value for messages.
std::string Show(const vp::Json& v) {
  std::string s = v.dump();
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Checks one value of the file against its key; "" when it is fine.
std::string CheckValue(const KeySpec& k, const vp::Json& v) {
  auto checkInt = [&](const vp::Json& x, int min, int max) -> std::string {
    if (!x.is_number_integer()) return "expects an integer, not " + Show(x);
    const long long n =
        x.is_number_unsigned()
            ? static_cast<long long>(std::min<unsigned long long>(x.get<unsigned long long>(), LLONG_MAX))
            : x.get<long long>();
    if (n < min || n > max) {
      KeySpec r = k;
      r.min = min, r.max = max;
      return Show(x) + " is out of range (" + Range(r) + ")";
    }
    return "";
  };
  switch (k.kind) {
    case Kind::Int:
    case Kind::PlainInt:
      if (v.is_null() && k.kind == Kind::PlainInt) return "";
      return checkInt(v, k.min, k.max);
    case Kind::Flag:
      return v.is_boolean() ? "" : "expects true or false, not " + Show(v);
    case Kind::LevelList:
    case Kind::TaskList: {
      if (!v.is_array()) return "expects a list of integers, not " + Show(v);
      const size_t want = static_cast<size_t>(Modules::totalLevel);
      if (k.kind == Kind::LevelList && v.size() != want)
        return "expects " + std::to_string(want) + " entries, not " + std::to_string(v.size());
      if (k.kind == Kind::TaskList && (v.empty() || v.size() > static_cast<size_t>(kTotalTask)))
        return "expects 1 to " + std::to_string(kTotalTask) + " entries, not " + std::to_string(v.size());
      for (size_t i = 0; i < v.size(); ++i)
        if (std::string e = checkInt(v[i], k.min, k.max); !e.empty())
          return "entry " + std::to_string(i) + ": " + e;
      return "";
    }
    case Kind::Code:
      if (v.is_null()) return "";
      if (!v.is_string()) return "expects a language code, not " + Show(v);
      return IsCountryCode(v.get<std::string>()) ? "" : Show(v) + " is not a language code the game knows";
    case Kind::PlainFlag:
      if (v.is_null()) return "";
      if (v.is_string() && (v.get<std::string>() == SaveID::True || v.get<std::string>() == SaveID::False))
        return "";
      return "expects \"true\", \"false\" or null, not " + Show(v);
    case Kind::PlainDate:
      if (v.is_null()) return "";
      if (!v.is_string()) return "expects a date-time text, not " + Show(v);
      return GameClock::Parse(v.get<std::string>()) ? "" : Show(v) + " is not a date and time";
  }
  return "";
}

// The plain text a valid value is stored as.
std::string StoredText(const KeySpec& k, const vp::Json& v) {
  switch (k.kind) {
    case Kind::Int:
      return std::to_string(v.get<int>());
    case Kind::Flag:
      return v.get<bool>() ? "1" : "0";
    case Kind::LevelList:
    case Kind::TaskList:
      return SaveLoad::JoinIntList(v.get<std::vector<int>>());
    default:
      return v.get<std::string>();
  }
}

std::string BackupStamp() {
  const std::time_t t = std::chrono::system_clock::to_time_t(GameClock::Now());
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

fs::path BackupPath(const fs::path& store) {
  const std::string base = store.string() + ".backup-" + BackupStamp();
  fs::path p = base;
  std::error_code ec;
  for (int n = 2; fs::exists(p, ec); ++n) p = base + "-" + std::to_string(n);
  return p;
}

// One guarded value as the game reads it, with what is wrong with the stored copies.
struct Reading {
  vp::Json value;
  std::string why;  // "" when it reads as stored (or is simply not set)
  std::string stored;
};

Reading ReadGuarded(const KeySpec& k) {
  vp::PrefStore& store = vp::PrefStore::Get();
  Reading r;
  const std::string plain = store.GetString(k.name, "");
  const std::string check = store.GetString(k.name + kCheckSuffix, "");
  const std::string verified = SaveLoadData::LoadData(k.name, true);
  r.stored = plain;
  if (verified.empty() && (!plain.empty() || !check.empty())) {
    r.why = check.empty()   ? "check copy is missing"
            : plain.empty() ? "plain copy is missing"
                            : "check copy does not match";
  }
  switch (k.kind) {
    case Kind::Int: {
      int n = k.def;
      if (!verified.empty() && !ParseInt(verified, &n)) {
        r.why = "not an integer";
        n = k.def;
      } else if (!verified.empty() && (n < k.min || n > k.max)) {
        r.why = "out of range (" + Range(k) + ")";
      }
      r.value = n;
      break;
    }
    case Kind::Flag:
      if (!verified.empty() && verified != "1" && verified != "0") r.why = "not 0 or 1";
      r.value = verified == "1";
      break;
    case Kind::LevelList:
      r.value = SaveLoad::LoadLevelData();
      break;
    case Kind::TaskList:
      r.value = SaveLoad::LoadTaskState(kTotalTask);
      break;
    default:
      break;
  }
  return r;
}

}  // namespace

std::vector<std::string> SaveTransfer::KeyNames() {
  std::vector<std::string> names;
  for (const KeySpec& k : Keys()) names.push_back(k.name);
  return names;
}

vp::Json SaveTransfer::Export() {
  vp::PrefStore& store = vp::PrefStore::Get();
  vp::Json keys = vp::Json::object();
  vp::Json unverified = vp::Json::object();
  for (const KeySpec& k : Keys()) {
    if (IsGuarded(k.kind)) {
      Reading r = ReadGuarded(k);
      keys[k.name] = r.value;
      if (!r.why.empty()) unverified[k.name] = {{"stored", r.stored}, {"why", r.why}};
      continue;
    }
    if (!store.HasKey(k.name)) {
      keys[k.name] = nullptr;
      continue;
    }
    // A key written with the other type of the store reads as not set.
    const std::string noText = std::string(1, '\0');
    const std::string text = store.GetString(k.name, noText);
    const bool isText = text != noText;
    if (k.kind == Kind::PlainInt) {
      if (isText) {
        keys[k.name] = nullptr;
        unverified[k.name] = {{"stored", text}, {"why", "stored as text, read as 0"}};
      } else {
        keys[k.name] = store.GetInt(k.name, 0);
      }
      continue;
    }
    if (!isText) {
      keys[k.name] = nullptr;
      unverified[k.name] = {{"stored", std::to_string(store.GetInt(k.name, 0))},
                            {"why", "stored as a number, read as not set"}};
      continue;
    }
    keys[k.name] = text;
    if (std::string e = CheckValue(k, keys[k.name]); !e.empty())
      unverified[k.name] = {{"stored", text}, {"why", e}};
  }
  vp::Json doc = {{"format", kFormat}, {"keys", std::move(keys)}};
  if (!unverified.empty()) doc["unverified"] = std::move(unverified);
  return doc;
}

std::vector<std::string> SaveTransfer::Validate(const vp::Json& doc) {
  std::vector<std::string> errors;
  if (!doc.is_object()) return {"the file is not a JSON object"};
  for (const auto& [field, value] : doc.items())
    if (field != "format" && field != "keys" && field != "unverified")
      errors.push_back("unknown field \"" + field + "\" (a save file has format, keys and unverified)");
  if (!doc.contains("format"))
    errors.push_back("format is missing (this game writes format " + std::to_string(kFormat) + ")");
  else if (!doc["format"].is_number_integer() || doc["format"].get<long long>() != kFormat)
    errors.push_back("format " + Show(doc["format"]) + " is not one this game reads (" +
                     std::to_string(kFormat) + ")");
  if (!doc.contains("keys") || !doc["keys"].is_object()) {
    errors.push_back("keys is missing or not an object");
    return errors;
  }
  for (const auto& [name, value] : doc["keys"].items()) {
    const KeySpec* k = FindKey(name);
    if (!k) {
      errors.push_back("keys." + name + ": not a key of the saved state");
      continue;
    }
    if (std::string e = CheckValue(*k, value); !e.empty()) errors.push_back("keys." + name + ": " + e);
  }
  return errors;
}

SaveTransfer::ImportResult SaveTransfer::Import(const vp::Json& doc) {
  ImportResult result;
  result.errors = Validate(doc);
  if (!result.errors.empty()) return result;
  if (!SaveLoadData::ready()) {
    result.errors.push_back("the cipher setting is missing, so guarded values cannot be written");
    return result;
  }
  vp::PrefStore& store = vp::PrefStore::Get();
  // Keep the old store before anything changes; without a copy nothing is replaced.
  std::error_code ec;
  if (fs::exists(store.file(), ec)) {
    store.Save();  // what is pending belongs in the copy
    fs::path backup = BackupPath(store.file());
    std::string why;
    if (!vp::StoreBackup::Copy(store.file(), backup, &why)) {
      result.errors.push_back("the old store could not be kept (" + why + "); nothing was changed");
      return result;
    }
    result.backup = backup;
  }
  const vp::Json& keys = doc["keys"];
  for (const KeySpec& k : Keys()) {
    const bool given = keys.contains(k.name) && !keys[k.name].is_null();
    if (!given) {
      store.DeleteKey(k.name);
      if (IsGuarded(k.kind)) store.DeleteKey(k.name + kCheckSuffix);
      continue;
    }
    const vp::Json& v = keys[k.name];
    if (k.kind == Kind::PlainInt) {
      store.SetInt(k.name, v.get<int>());
      continue;
    }
    const std::string text = StoredText(k, v);
    store.SetString(k.name, text);
    if (IsGuarded(k.kind))
      store.SetString(k.name + kCheckSuffix, SaveLoadData::MaHoaVigenere(text, SaveLoadData::khoaBiMat()));
  }
  // One commit: the whole new state or, if it fails, the old one on disk.
  if (!store.Save()) {
    result.errors.push_back("the new state could not be written to " + store.file().string() +
                            "; the old state is unchanged on disk");
    return result;
  }
  result.ok = true;
  return result;
}

namespace {

// One key per line, so a player can read and edit the file.
std::string ExportText(const vp::Json& doc) {
  std::string out = "{\n  \"format\": " + doc["format"].dump() + ",\n  \"keys\": {\n";
  const std::vector<std::string> names = SaveTransfer::KeyNames();
  for (size_t i = 0; i < names.size(); ++i) {
    out += "    " + vp::Json(names[i]).dump() + ": " + doc["keys"][names[i]].dump();
    out += i + 1 < names.size() ? ",\n" : "\n";
  }
  out += "  }";
  if (doc.contains("unverified")) out += ",\n  \"unverified\": " + doc["unverified"].dump();
  out += "\n}\n";
  return out;
}

}  // namespace

int SaveTransfer::RunCommandLine(const std::string& importFile, const std::string& exportTarget) {
  if (!importFile.empty()) {
    std::optional<std::string> text = vp::ReadFile(importFile);
    if (!text) {
      vp::Log::Error("--import-save: cannot read ", importFile, "; the saved state is unchanged");
      return 1;
    }
    std::optional<vp::Json> doc = vp::ParseJson(*text, importFile);
    if (!doc) {
      vp::Log::Error("--import-save: ", importFile, " is not JSON; the saved state is unchanged");
      return 1;
    }
    ImportResult r = Import(*doc);
    if (!r.ok) {
      for (const std::string& e : r.errors) vp::Log::Error("--import-save: ", importFile, ": ", e);
      vp::Log::Error("--import-save: ", importFile, " was refused; the saved state is unchanged");
      return 1;
    }
    if (r.backup.empty())
      vp::Log::Info("--import-save: imported ", importFile, " (there was no old store to keep)");
    else
      vp::Log::Info("--import-save: imported ", importFile, "; the old store is kept as ", r.backup.string());
  }
  if (!exportTarget.empty()) {
    if (!SaveLoadData::ready()) {
      vp::Log::Error("--export-save: the cipher setting is missing, so guarded values cannot be checked");
      return 1;
    }
    const std::string text = ExportText(Export());
    if (exportTarget == "-") {
      std::fputs(text.c_str(), stdout);
      std::fflush(stdout);
    } else if (!vp::WriteFileAtomic(exportTarget, text)) {
      vp::Log::Error("--export-save: cannot write ", exportTarget);
      return 1;
    }
  }
  return 0;
}
