/*
 * Simulates a video-ad network with a timer and a random draw. Initialize starts a fetch, Update
 * settles it once the latency has passed, and Show uses up the ready video; the next fetch starts
 * when the overlay closes. Update drives both the overlay and the fetch, so no video becomes ready
 * without it.
 */
#include "platform/services/LocalVideoAdNetwork.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace vp {

LocalVideoAdNetwork::LocalVideoAdNetwork()
    : all_(LocalAdSettings::Load()), rng_(static_cast<std::mt19937::result_type>(Random::seed() ^ 0x71de0u)) {
  // Assigned in the body because settings is declared before all_ and would be initialized before
  // all_ is loaded.
  settings = all_.videoNetwork;
}

void LocalVideoAdNetwork::Initialize(const std::string&, bool) {
  if (initialized_) return;
  initialized_ = true;
  Trace::Event("ad", {{"network", "video"}, {"initialized", true}});
  Fetch();
}

void LocalVideoAdNetwork::Fetch() {
  ready_ = false;
  fetching_ = true;
  readyAt_ = Time::realtimeSinceStartup() + settings.latency;
}

bool LocalVideoAdNetwork::Show(std::function<void(ShowResult)> result) {
  if (!IsReady()) return false;
  ready_ = false;
  ++shown_;
  LocalAdOverlay::Hooks hooks;
  hooks.closed = [this, result](LocalAdOverlay::End end) {
    const ShowResult r = end == LocalAdOverlay::End::Finished  ? ShowResult::Finished
                         : end == LocalAdOverlay::End::Skipped ? ShowResult::Skipped
                                                               : ShowResult::Failed;
    Trace::Event("ad", {{"kind", "videoNetwork"},
                        {"result", r == ShowResult::Finished  ? "Finished"
                                   : r == ShowResult::Skipped ? "Skipped"
                                                              : "Failed"}});
    // Starts the next fetch before reporting, so the callback already finds the used video gone
    // and a new one on its way.
    Fetch();
    if (result) result(r);
  };
  Trace::Event("ad", {{"kind", "videoNetwork"}, {"shown", true}});
  overlay_.Open("Video ad", true, all_.CreativeFor(shown_), settings, std::move(hooks));
  return true;
}

void LocalVideoAdNetwork::Update() {
  overlay_.Update();
  if (!fetching_ || Time::realtimeSinceStartup() < readyAt_) return;
  fetching_ = false;
  // The draw lies in [0, 1): with fill 0.7, a draw of 0.65 makes a video ready and 0.82 waits out
  // another latency. A configured error fails each fetch without drawing.
  if (settings.error.empty() && std::uniform_real_distribution<double>(0, 1)(rng_) < settings.fill) {
    ready_ = true;
    return;
  }
  // The network tries again by itself.
  Fetch();
}

}  // namespace vp
