/*
 * Merges two JSON resources and a list of overrides into one LocalAdSettings value. Load starts
 * from the struct defaults, applies the settings field by field, collects the creatives and
 * applies the overrides last, so they win. Both sources go through Kind and Apply and get the same
 * checks and limits. An Override call affects later Loads only, not settings already loaded.
 */
#include "platform/services/LocalAdSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {

constexpr const char* kSettings = "Config/LocalAds";
constexpr const char* kCreatives = "Ads/Creatives";

std::vector<std::pair<std::string, Json>>& Overrides() {
  static std::vector<std::pair<std::string, Json>> list;
  return list;
}

// A number written as a text, such as "0.5" in quotes, gives nothing and is reported by the
// caller.
std::optional<double> Number(const Json& v) {
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_number()) return v.get<double>();
  return std::nullopt;
}

}  // namespace

void LocalAdSettings::Apply(AdKindSettings& k, const std::string& field, const Json& v,
                            const std::string& where) {
  // Pulls a value outside the range to its nearest end instead of refusing it: a fill of 1.5
  // becomes 1, and an autoClose of -5 becomes -1, which still means waiting for a tap.
  auto number = [&](double& out, double lo, double hi) {
    if (auto n = Number(v); n && std::isfinite(*n)) {
      out = std::clamp(*n, lo, hi);
      return;
    }
    Log::Error(where, ": ", field, " is not a number; kept ", out);
  };
  if (field == "fill") {
    number(k.fill, 0, 1);
  } else if (field == "latency") {
    number(k.latency, 0, 3600);
  } else if (field == "seconds") {
    number(k.seconds, 0, 3600);
  } else if (field == "skipAfter") {
    number(k.skipAfter, 0, 3600);
  } else if (field == "autoClose") {
    number(k.autoClose, -1, 3600);
  } else if (field == "error") {
    if (v.is_string())
      k.error = v.get<std::string>();
    else
      Log::Error(where, ": error is not a text");
  } else if (field == "outcome") {
    // A value that is not a text matches none of the names, so it is logged and the old outcome
    // stays.
    const std::string o = v.is_string() ? v.get<std::string>() : "";
    if (o == "watch" || o == "finish")
      k.outcome = AdScript::Watch;
    else if (o == "skip")
      k.outcome = AdScript::Skip;
    else if (o == "fail")
      k.outcome = AdScript::Fail;
    else
      Log::Error(where, ": outcome \"", o, "\" is not watch, skip or fail; kept");
  } else {
    Log::Error(where, ": no setting \"", field, "\"");
  }
}

// The result points into this object and must not outlive it. An unknown name gives null, which
// callers have to check.
AdKindSettings* LocalAdSettings::Kind(const std::string& name) {
  if (name == "rewardedVideo") return &rewardedVideo;
  if (name == "interstitial") return &interstitial;
  if (name == "videoNetwork") return &videoNetwork;
  if (name == "banner") return &banner;
  if (name == "native") return &native;
  return nullptr;
}

LocalAdSettings LocalAdSettings::Load() {
  LocalAdSettings s;
  if (auto text = Resources::LoadText(kSettings)) {
    auto j = ParseJson(*text, kSettings);
    if (j && j->is_object()) {
      for (auto& [name, fields] : j->items()) {
        if (name == "version" || name == "comment") continue;
        AdKindSettings* k = s.Kind(name);
        if (!k || !fields.is_object()) {
          Log::Error(kSettings, ": \"", name, "\" is not a kind of ad with settings");
          continue;
        }
        // Built with append: gcc 12 warns falsely about operator+ on a temporary here.
        std::string where(kSettings);
        where.append(" ").append(name);
        for (auto& [field, value] : fields.items())
          if (field != "comment") Apply(*k, field, value, where);
      }
    } else {
      Log::Error(kSettings, ": not a JSON object; the local ads keep their defaults");
    }
  }
  if (auto text = Resources::LoadText(kCreatives)) {
    auto j = ParseJson(*text, kCreatives);
    if (j && j->is_object() && j->contains("creatives") && (*j)["creatives"].is_array()) {
      for (const Json& c : (*j)["creatives"]) {
        if (!c.is_object()) continue;
        AdCreative a;
        // A missing or non-text key becomes an empty text, so an incomplete creative still joins
        // the list.
        auto str = [&](const char* key) {
          return c.contains(key) && c[key].is_string() ? c[key].get<std::string>() : "";
        };
        a.headline = str("headline");
        a.body = str("body");
        a.callToAction = str("callToAction");
        a.advertiser = str("advertiser");
        a.icon = str("icon");
        a.image = str("image");
        a.banner = str("banner");
        a.logo = str("logo");
        a.url = str("url");
        s.creatives.push_back(std::move(a));
      }
    } else {
      Log::Error(kCreatives, ": no \"creatives\" list; the local ads show a plain card");
    }
  }
  // Runs in the order the overrides were given, so the last one for a field wins. "banner.fill"
  // splits at its first dot into the kind "banner" and the field "fill".
  for (auto& [key, value] : Overrides()) {
    const auto dot = key.find('.');
    AdKindSettings* k = s.Kind(key.substr(0, dot));
    if (k) Apply(*k, key.substr(dot + 1), value, "--ads " + key);
  }
  return s;
}

bool LocalAdSettings::Override(const std::string& assignment) {
  const auto eq = assignment.find('=');
  const auto dot = assignment.find('.');
  LocalAdSettings probe;
  // The dot must come before the equals sign, since a later one belongs to the value: "fill=0.5"
  // is refused, "banner.fill=0.5" passes. Only the kind is checked here; an unknown field is
  // logged by Apply during Load.
  if (eq == std::string::npos || dot == std::string::npos || dot > eq ||
      !probe.Kind(assignment.substr(0, dot))) {
    Log::Error("--ads ", assignment,
               ": expected KIND.FIELD=VALUE with KIND one of rewardedVideo, interstitial, "
               "videoNetwork, banner, native");
    return false;
  }
  const std::string key = assignment.substr(0, eq), text = assignment.substr(eq + 1);
  // Parsing as JSON first gives 0.3 and false their own types. A bare word such as skip is not
  // JSON and stays a text.
  Json value = TryParseJson(text).value_or(Json(text));
  Overrides().emplace_back(key, value);
  return true;
}

void LocalAdSettings::ClearOverrides() {
  Overrides().clear();
}

const AdCreative& LocalAdSettings::CreativeFor(int n) const {
  static const AdCreative plain{"Jungle Juice", "", "Learn more", "Test ad", "", "", "", "", ""};
  if (creatives.empty()) return plain;
  // Wraps around the list: with 3 creatives, n = 4 picks index 1. A negative n counts as 0, and
  // the empty list was handled above, so the remainder never divides by zero.
  return creatives[static_cast<size_t>(std::max(0, n)) % creatives.size()];
}

}  // namespace vp
