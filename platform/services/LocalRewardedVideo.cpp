/*
 * Simulates loading and showing a rewarded video. Load starts a timer, Update decides at its end
 * whether a video was found, and ShowVideo uses it up and opens the overlay. Update must run every
 * frame, since it drives both the overlay and the load.
 */
#include "platform/services/LocalRewardedVideo.h"

#include <memory>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace vp {

LocalRewardedVideo::LocalRewardedVideo()
    : rng_(static_cast<std::mt19937::result_type>(Random::seed() ^ 0x5eed01u)) {
  all_ = LocalAdSettings::Load();
  settings = all_.rewardedVideo;
  seconds = settings.seconds;
  // A fill chance of 0 in the settings switches the network off altogether.
  fill = settings.fill > 0;
}

// A caller that never loads (a screen using the video without the game's manager) finds one
// ready whenever the network has fill, as before loads existed.
bool LocalRewardedVideo::IsLoaded() const {
  if (!fill || overlay_.open()) return false;
  return requested_ ? state_ == State::Loaded : true;
}

// Ignored while a video is showing, loading or already loaded, so repeated calls do not restart
// the wait.
void LocalRewardedVideo::Load(const std::string&) {
  requested_ = true;
  if (overlay_.open() || state_ != State::Empty) return;
  state_ = State::Loading;
  readyAt_ = Time::realtimeSinceStartup() + settings.latency;
}

bool LocalRewardedVideo::Show(std::function<void(bool)> closed) {
  VideoEvents e;
  e.closed = std::move(closed);
  return ShowVideo(std::move(e));
}

bool LocalRewardedVideo::ShowVideo(VideoEvents events) {
  if (!IsLoaded()) return false;
  state_ = State::Empty;
  ++shown_;
  AdKindSettings s = settings;
  s.seconds = seconds;
  // Without pay the script skips at `seconds`, whatever outcome the settings hold.
  if (!pays) s.outcome = AdScript::Skip, s.skipAfter = seconds;
  // Shared by both hooks: `finished` sets it, and `closed` reads it later to report whether a
  // reward was earned.
  auto earned = std::make_shared<bool>(false);
  auto rewarded = events.rewarded;
  auto closed = events.closed;
  LocalAdOverlay::Hooks hooks;
  hooks.finished = [this, earned, rewarded] {
    *earned = true;
    ++paid_;
    Trace::Event("ad", {{"kind", "rewarded"}, {"rewarded", true}});
    if (rewarded) rewarded();
  };
  hooks.closed = [earned, closed](LocalAdOverlay::End) {
    if (!*earned) Trace::Event("ad", {{"kind", "rewarded"}, {"rewarded", false}});
    if (closed) closed(*earned);
  };
  Trace::Event("ad", {{"kind", "rewarded"}, {"shown", true}});
  if (events.opening) events.opening();
  overlay_.Open("Rewarded ad", true, all_.CreativeFor(shown_ - 1), s, std::move(hooks));
  return true;
}

void LocalRewardedVideo::Update() {
  overlay_.Update();
  if (state_ != State::Loading || Time::realtimeSinceStartup() < readyAt_) return;
  // The draw lies in [0, 1), so a fill of 0.25 finds a video about one time in four and a fill of
  // 1 every time.
  const bool found =
      settings.error.empty() && fill && std::uniform_real_distribution<double>(0, 1)(rng_) < settings.fill;
  if (found) {
    state_ = State::Loaded;
    if (loadEvents_.loaded) loadEvents_.loaded();
    return;
  }
  // Set before the callback, so the listener can call Load again from inside it.
  state_ = State::Empty;
  const std::string why = settings.error.empty() ? "No fill" : settings.error;
  Trace::Event("ad", {{"kind", "rewarded"}, {"failedToLoad", why}});
  if (loadEvents_.failed) loadEvents_.failed(why);
}

}  // namespace vp
