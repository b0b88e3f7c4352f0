#pragma once
// The local stand-in for a rewarded-video network: a "video" that lasts `seconds` of real time
// and then pays or fails. Its behaviour is a setting, read once from "Config/LocalAds"
// ({"rewardedVideo": {"fill": true, "pays": true, "seconds": 3}}); tests change the fields.
#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/services/RewardedVideo.h"

namespace vp {

class LocalRewardedVideo : public EngineSystem, public RewardedVideo {
 public:
  // A video is ready (false: the network has no fill).
  bool fill = true;
  // Watching it to the end earns the reward (false: it fails as it closes).
  bool pays = true;
  // Real seconds the video plays.
  double seconds = 3;

  LocalRewardedVideo();
  bool IsLoaded() const override { return fill && !showing_; }
  bool IsShowing() const override { return showing_; }
  bool Show(std::function<void(bool rewarded)> closed) override;
  void Update() override;
  // How many videos were shown and how many paid (for tests and the trace).
  int shown() const { return shown_; }
  int paid() const { return paid_; }

 private:
  bool showing_ = false;
  double endsAt_ = 0;
  int shown_ = 0;
  int paid_ = 0;
  std::function<void(bool)> closed_;
};

}  // namespace vp
