#pragma once
// The main network's rewarded video of the local ad network: loads take `latency` and find a
// video with the `fill` chance; a shown video is a full-screen overlay (LocalAdOverlay) that
// pays when watched to the end and not when skipped or stopped. Its settings are the
// "rewardedVideo" kind of LocalAdSettings; tests change the fields directly too.
#include <functional>
#include <random>

#include "platform/core/EngineSystem.h"
#include "platform/services/LocalAdOverlay.h"
#include "platform/services/RewardedVideo.h"

namespace vp {

class LocalRewardedVideo : public EngineSystem, public RewardedVideo {
 public:
  // False: the network has no fill at all (nothing ever loads).
  bool fill = true;
  // False: the video stops early, as if closed before the end (no reward).
  bool pays = true;
  // Real seconds the video plays.
  double seconds = 3;
  AdKindSettings settings;

  LocalRewardedVideo();
  bool IsLoaded() const override;
  bool IsShowing() const override { return overlay_.open(); }
  bool Show(std::function<void(bool rewarded)> closed) override;
  bool ShowVideo(VideoEvents events) override;
  void Load(const std::string& unitId) override;
  void SetLoadEvents(LoadEvents events) override { loadEvents_ = std::move(events); }
  void Update() override;
  // The overlay's close/skip button, as a tap would press it.
  void PressClose() { overlay_.Press(); }
  // How many videos were shown and how many paid (for tests and the trace).
  int shown() const { return shown_; }
  int paid() const { return paid_; }

 private:
  enum class State { Empty, Loading, Loaded };
  State state_ = State::Empty;
  bool requested_ = false;  // someone asked for a video (the game's manager does)
  double readyAt_ = 0;
  int shown_ = 0;
  int paid_ = 0;
  LoadEvents loadEvents_;
  LocalAdOverlay overlay_;
  LocalAdSettings all_;
  std::mt19937 rng_;
};

}  // namespace vp
