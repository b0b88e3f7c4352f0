/*
 * Judges a whole save file before any of it is applied and turns a good one into a list of writes.
 * CheckText parses the text and hands it to Check, which tests the fields, each key through
 * CheckValue and the models through SaveModelCheck, gathering every problem on the way. Only a
 * file with no problems yields writes and model files, so a caller gets all of it or nothing. The
 * table from Keys() drives everything: which names are known, their kinds and ranges, and the
 * order in which writes and exported lines come out.
 */
#include "core/SaveImportCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "core/GameClock.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveModelCheck.h"

namespace {

using Kind = SaveImportCheck::Kind;

// A short picture of a JSON value for messages.
std::string Show(const vp::Json& v) {
  std::string s = v.dump();
  // Keeps 37 characters and adds three dots, so a message shows at most 40.
  if (s.size() > 40) s.replace(37, std::string::npos, "...");
  return s;
}

// The game's clock counts nanoseconds in 64 bits, from 1677-09-21 to 2262-04-11: a date-time
// outside these years (with any offset) cannot be read back as an instant.
constexpr int kFirstClockYear = GameClock::kFirstYear;
constexpr int kLastClockYear = GameClock::kLastYear;

// The year a date-time text starts with, when it starts like one.
std::optional<int> YearOf(const std::string& text) {
  // Reads at most four digits, enough to tell a year the clock cannot hold from a text that is no
  // date at all.
  int y = 0;
  if (std::sscanf(text.c_str(), "%4d-", &y) != 1) return std::nullopt;
  return y;
}

// The plain text a valid value is stored as.
std::string StoredText(const SaveImportCheck::Key& k, const vp::Json& v) {
  // Expects a value that CheckValue has accepted, since get throws on a wrong type. PlainInt must
  // not come here: it would reach the default branch, which reads a string, so Check stores it as
  // a number instead.
  switch (k.kind) {
    case Kind::Int:
      return std::to_string(v.get<int>());
    case Kind::Flag:
      return v.get<bool>() ? "1" : "0";
    case Kind::LevelList:
    case Kind::TaskList: {
      std::string s;
      // The separator goes before each entry but the first: [3,0,-1] becomes "3;0;-1".
      for (size_t i = 0; i < v.size(); ++i) s += (i ? ";" : "") + std::to_string(v[i].get<int>());
      return s;
    }
    default:
      // Codes, plain flags, dates and day lists are texts already and are stored as given.
      return v.get<std::string>();
  }
}

}  // namespace

const std::vector<SaveImportCheck::Key>& SaveImportCheck::Keys() {
  // Built once, on the first call, and kept for the whole run, which lets FindKey and Check hand
  // out pointers to its entries. The level bound is fixed at that moment, so Modules::totalLevel
  // has to be set before.
  static const std::vector<Key> keys = [] {
    // With 60 levels the highest index is 59; the max keeps a total of 0 from giving an upper
    // bound of -1.
    const int lastLevelIndex = std::max(Modules::totalLevel - 1, 0);
    return std::vector<Key>{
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
        {SaveID::SpinPrizePending, Kind::Int, 0, 1000000},
        {SaveID::DailyGiftPaid, Kind::PlainDays},
        {SaveID::DailyCalendarPaid, Kind::PlainDays},
        {SaveID::SpecialSaled, Kind::PlainFlag},
        {SaveID::canCDSpecial, Kind::PlainFlag},
        {SaveID::TimeSpcialCD, Kind::PlainInt},
        {SaveID::TimeSpecialCDQuitGame, Kind::PlainDate},
        {SaveID::TotalStarAchiment, Kind::PlainInt},
        {SaveID::TimeOnDay, Kind::PlainInt},
        {SaveID::NumberTimeUserPlayOnDay, Kind::PlainInt},
        {SaveID::LevelCurrentKey, Kind::PlainInt, 0, lastLevelIndex},
        {SaveID::OldLevelAchvKey, Kind::PlainInt},
        {SaveID::AnalyticsConsent, Kind::PlainFlag},
    };
  }();
  return keys;
}

// Returns null for an unknown name, which Check reports as a problem.
const SaveImportCheck::Key* SaveImportCheck::FindKey(const std::string& name) {
  for (const Key& k : Keys())
    if (name == k.name) return &k;
  return nullptr;
}

bool SaveImportCheck::IsDayList(const std::string& text) {
  // An empty text is refused; a key with nothing to say is given as null or left out.
  if (text.empty()) return false;
  size_t start = 0;
  // The <= matters for a trailing comma: "2027-01-02," leaves start at 11, equal to the size, so
  // one more round sees an empty day and refuses it.
  while (start <= text.size()) {
    // Without a further comma, find gives npos and min turns it into the end of the text.
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string day = text.substr(start, end - start);
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    // The size test demands two-digit months and days in a normal date, and the final %c catches
    // leftovers: a count of 4 means something followed the day.
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return false;
    if (y < 1970 || y > 9999) return false;
    // Rejects dates the calendar lacks, such as 2027-02-30.
    if (!std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}}.ok())
      return false;
    // Steps over the comma; after the last day it lands at size + 1, which ends the loop.
    start = end + 1;
  }
  return true;
}

// Kind::Code counts as unguarded, although its key stands among the guarded ones in SaveID.
bool SaveImportCheck::IsGuarded(Kind k) {
  return k == Kind::Int || k == Kind::Flag || k == Kind::LevelList || k == Kind::TaskList;
}

std::string SaveImportCheck::Range(const Key& k) {
  // An upper bound of INT_MAX means no real limit, so the message reads "0 or more" rather than
  // naming the number.
  return k.max == INT_MAX ? std::to_string(k.min) + " or more"
                          : std::to_string(k.min) + " to " + std::to_string(k.max);
}

SaveImportCheck::SaveImportCheck(std::vector<std::string> languageCodes)
    : languageCodes_(std::move(languageCodes)) {}

// Returns an empty text for a valid value, otherwise the reason without the key's name, which
// Check puts in front.
std::string SaveImportCheck::CheckValue(const Key& k, const vp::Json& v) const {
  // Shared by single numbers and list entries. The bounds are ints, so a value that passes can
  // later be read with get<int>() without loss.
  auto checkInt = [&](const vp::Json& x, int min, int max) -> std::string {
    if (!x.is_number_integer()) return "expects an integer, not " + Show(x);
    // An unsigned number above LLONG_MAX is cut to it first; converted directly it could turn
    // negative and slip past the upper bound.
    const long long n =
        x.is_number_unsigned()
            ? static_cast<long long>(std::min<unsigned long long>(x.get<unsigned long long>(), LLONG_MAX))
            : x.get<long long>();
    if (n < min || n > max) {
      // A copy of the key carries the bounds actually tested into Range.
      Key r = k;
      r.min = min, r.max = max;
      return Show(x) + " is out of range (" + Range(r) + ")";
    }
    return "";
  };
  switch (k.kind) {
    case Kind::Int:
    case Kind::PlainInt:
      // Null stands for "not set" and is allowed for the plain kinds and the language code;
      // guarded numbers, flags and lists must be left out instead.
      if (v.is_null() && k.kind == Kind::PlainInt) return "";
      return checkInt(v, k.min, k.max);
    case Kind::Flag:
      return v.is_boolean() ? "" : "expects true or false, not " + Show(v);
    case Kind::LevelList:
    case Kind::TaskList: {
      if (!v.is_array()) return "expects a list of integers, not " + Show(v);
      // Read at each check, unlike the level bound in Keys().
      const size_t want = static_cast<size_t>(Modules::totalLevel);
      if (k.kind == Kind::LevelList && v.size() != want)
        return "expects " + std::to_string(want) + " entries, not " + std::to_string(v.size());
      if (k.kind == Kind::TaskList && (v.empty() || v.size() > static_cast<size_t>(kTotalTask)))
        return "expects 1 to " + std::to_string(kTotalTask) + " entries, not " + std::to_string(v.size());
      // Stops at the first bad entry and names its index, counted from 0.
      for (size_t i = 0; i < v.size(); ++i)
        if (std::string e = checkInt(v[i], k.min, k.max); !e.empty())
          return "entry " + std::to_string(i) + ": " + e;
      return "";
    }
    case Kind::Code:
      if (v.is_null()) return "";
      if (!v.is_string()) return "expects a language code, not " + Show(v);
      return std::find(languageCodes_.begin(), languageCodes_.end(), v.get<std::string>()) !=
                     languageCodes_.end()
                 ? ""
                 : Show(v) + " is not a language code the game knows";
    case Kind::PlainFlag:
      if (v.is_null()) return "";
      // Only the two words as strings pass; the JSON values true and false are refused here.
      if (v.is_string() && (v.get<std::string>() == SaveID::True || v.get<std::string>() == SaveID::False))
        return "";
      return "expects \"true\", \"false\" or null, not " + Show(v);
    case Kind::PlainDate:
      if (v.is_null()) return "";
      if (!v.is_string()) return "expects a date-time text, not " + Show(v);
      // Tested before parsing so that a year such as 3000 gets its own message; a text without a
      // leading number goes on to Parse.
      if (std::optional<int> y = YearOf(v.get<std::string>());
          y && (*y < kFirstClockYear || *y > kLastClockYear))
        return Show(v) + " is outside the years the game's clock holds (" + std::to_string(kFirstClockYear) +
               " to " + std::to_string(kLastClockYear) + ")";
      return GameClock::Parse(v.get<std::string>()) ? "" : Show(v) + " is not a date and time";
    case Kind::PlainDays:
      if (v.is_null()) return "";
      if (v.is_string() && IsDayList(v.get<std::string>())) return "";
      return "expects dates \"YYYY-MM-DD\" separated by commas, or null, not " + Show(v);
  }
  return "";
}

SaveImportCheck::Result SaveImportCheck::Check(const vp::Json& doc) const {
  Result r;
  // An alias into the result, so the early returns below carry the problems found so far.
  std::vector<std::string>& errors = r.problems;
  if (!doc.is_object()) {
    errors.push_back("the file is not a JSON object");
    return r;
  }
  // An unknown field is an error rather than ignored, so a misspelt "models" cannot go unnoticed.
  for (const auto& [field, value] : doc.items())
    if (field != "format" && field != "keys" && field != "models" && field != "unverified")
      errors.push_back("unknown field \"" + field +
                       "\" (a save file has format, keys, models and unverified)");
  if (!doc.contains("format"))
    errors.push_back("format is missing (this game writes format " + std::to_string(kFormat) + ")");
  else if (!doc["format"].is_number_integer() || doc["format"].get<long long>() != kFormat)
    errors.push_back("format " + Show(doc["format"]) + " is not one this game reads (" +
                     std::to_string(kFormat) + ")");
  if (!doc.contains("keys") || !doc["keys"].is_object()) {
    errors.push_back("keys is missing or not an object");
  } else {
    for (const auto& [name, value] : doc["keys"].items()) {
      const Key* k = FindKey(name);
      if (!k) {
        errors.push_back("keys." + name + ": not a key of the saved state");
        continue;
      }
      // Checking goes on after a bad key, so one pass reports them all.
      if (std::string e = CheckValue(*k, value); !e.empty()) errors.push_back("keys." + name + ": " + e);
    }
  }
  // A file from before the models were exported has none: the model files stay as they are.
  std::vector<std::pair<std::string, std::string>> files;
  if (doc.contains("models")) {
    // The texts for the model files collect in `files` and reach the result only if the whole
    // document is good.
    std::vector<std::string> models = SaveModelCheck::Validate(doc["models"], &files);
    errors.insert(errors.end(), models.begin(), models.end());
  }
  // From here on keys is known to be an object and its values have passed CheckValue, which the
  // conversions below rely on.
  if (!errors.empty()) return r;

  const vp::Json& keys = doc["keys"];
  // Walks the table, not the file, so each known key gets a write, even one the file lacks.
  for (const Key& k : Keys()) {
    Write w;
    // Stays valid after the return, because the table is static.
    w.key = &k;
    // An absent key and a null one end up the same: given is false and no value is set.
    w.given = keys.contains(k.name) && !keys[k.name].is_null();
    if (w.given && k.kind == Kind::PlainInt)
      w.number = keys[k.name].get<int>();
    else if (w.given)
      w.text = StoredText(k, keys[k.name]);
    r.writes.push_back(std::move(w));
  }
  r.models = std::move(files);
  return r;
}

SaveImportCheck::Result SaveImportCheck::CheckText(const std::string& text, const std::string& what,
                                                   vp::Json* doc) const {
  std::optional<vp::Json> parsed = vp::ParseJson(text, what);
  if (!parsed) {
    Result r;
    // Tells a text that does not parse from a document that parses but has problems; in this case
    // *doc is left untouched.
    r.json = false;
    r.problems.push_back("the file is not JSON");
    return r;
  }
  *doc = std::move(*parsed);
  // By now *doc holds the parsed document, even if the check then finds problems.
  return Check(*doc);
}

// Lays out a document in a fixed form: keys in table order, one per line, with names outside the
// table dropped. It validates nothing, and a missing format is written as null.
std::string SaveImportCheck::Text(const vp::Json& doc) {
  // Declared before the lambda because field returns a reference to it for anything missing.
  const vp::Json none;
  auto field = [&](const vp::Json& j, const std::string& name) -> const vp::Json& {
    return j.is_object() && j.contains(name) ? j[name] : none;
  };
  const vp::Json& keys = field(doc, "keys");
  std::vector<std::string> lines;
  for (const Key& k : Keys())
    if (keys.is_object() && keys.contains(k.name))
      lines.push_back("    " + vp::Json(k.name).dump() + ": " + keys[k.name].dump());
  std::string out = "{\n  \"format\": " + field(doc, "format").dump() + ",\n  \"keys\": {\n";
  // Lines are gathered first so that the last one can go without a comma.
  for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
  out += "  },\n  \"models\": " + SaveModelCheck::Text(field(doc, "models"));
  // Written only when present, unlike format, keys and models, which always appear.
  if (doc.contains("unverified")) out += ",\n  \"unverified\": " + doc["unverified"].dump();
  out += "\n}\n";
  return out;
}
