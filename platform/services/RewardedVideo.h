#pragma once
// A rewarded video as the game sees it: ready or not, shown full screen, and closed either
// with the reward earned or without it. A device build installs its ad network's adapter;
// until one is installed the engine's local stand-in (LocalRewardedVideo) answers.
#include <functional>

namespace vp {

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool IsLoaded() const = 0;
  virtual bool IsShowing() const = 0;
  // Starts the video; `closed(rewarded)` runs once on the main loop when it is over. False
  // (and `closed` never called) when no video is ready or one is already showing.
  virtual bool Show(std::function<void(bool rewarded)> closed) = 0;

  // The installed network, or the local stand-in of the running engine.
  static RewardedVideo& Get();
  static void Install(RewardedVideo* video) { installed_ = video; }

 private:
  static inline RewardedVideo* installed_ = nullptr;
};

}  // namespace vp
