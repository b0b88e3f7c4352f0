#pragma once
// How the local ad networks behave, per kind of ad: read from "Config/LocalAds" and then
// changed by `--ads KIND.FIELD=VALUE` flags (Override), so a test can make a video fail, be
// skipped or finish, or a network run dry.
//
//   fill       0..1, the chance that a load finds an ad (true/false read as 1/0)
//   latency    real seconds a load takes
//   error      a load error to report instead ("" for none)
//   seconds    real seconds a video or interstitial plays
//   skipAfter  real seconds before its skip/close button appears
//   autoClose  real seconds after the end before it closes by itself (negative: wait for a tap)
//   outcome    "watch" (plays; the player may skip), "skip" (skipped as soon as it can be),
//              "fail" (stops with an error while playing)
//
// Kinds: rewardedVideo (main network), interstitial, videoNetwork (the second network),
// banner, native. The ads' pictures and texts come from "Ads/Creatives".
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace vp {

enum class AdScript { Watch, Skip, Fail };

struct AdKindSettings {
  double fill = 1;
  double latency = 0.5;
  std::string error;
  double seconds = 5;
  double skipAfter = 2;
  double autoClose = 1;
  AdScript outcome = AdScript::Watch;
};

struct AdCreative {
  std::string headline, body, callToAction, advertiser;
  std::string icon, image, banner, logo;  // picture names
  std::string url;
};

class LocalAdSettings {
 public:
  AdKindSettings rewardedVideo, interstitial, videoNetwork, banner, native;
  std::vector<AdCreative> creatives;

  // The files, then the overrides given so far.
  static LocalAdSettings Load();
  // "kind.field=value"; false (and logged) when the text is not one.
  static bool Override(const std::string& assignment);
  static void ClearOverrides();
  // Applies one field from JSON onto a kind (unknown fields are logged).
  static void Apply(AdKindSettings& kind, const std::string& field, const Json& value,
                    const std::string& where);
  AdKindSettings* Kind(const std::string& name);
  // The creative for the n-th ad shown (they take turns).
  const AdCreative& CreativeFor(int n) const;
};

}  // namespace vp
