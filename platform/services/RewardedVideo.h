#pragma once
// A rewarded video as the game sees it: ready or not, shown full screen, and closed either
// with the reward earned or without it. The main ad network's video object has this shape; a
// device build installs its adapter, and until one is installed the engine's local network
// (LocalRewardedVideo) answers.
#include <functional>
#include <string>

namespace vp {

// What one showing of a video reports, in order: opening, then rewarded (only when watched to
// the end), then closed with whether the reward was earned.
struct VideoEvents {
  std::function<void()> opening;
  std::function<void()> rewarded;
  std::function<void(bool rewarded)> closed;
};

// What a load reports: loaded, or failed with the network's reason.
struct LoadEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& reason)> failed;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool IsLoaded() const = 0;
  virtual bool IsShowing() const = 0;
  // Starts the video; `closed(rewarded)` runs once on the main loop when it is over. False
  // (and `closed` never called) when no video is ready or one is already showing.
  virtual bool Show(std::function<void(bool rewarded)> closed) = 0;
  // The same with every event of the showing.
  virtual bool ShowVideo(VideoEvents events) { return Show(std::move(events.closed)); }
  // Asks the network for a video for an ad unit; `events` hear how each load ends.
  virtual void Load(const std::string& /*unitId*/) {}
  virtual void SetLoadEvents(LoadEvents /*events*/) {}

  // The installed network, or the local one of the running engine.
  static RewardedVideo& Get();
  static void Install(RewardedVideo* video) { installed_ = video; }

 private:
  static inline RewardedVideo* installed_ = nullptr;
};

}  // namespace vp
