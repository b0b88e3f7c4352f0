#pragma once
// The local second video-ad network: a video is ready `latency` after start-up and after each
// showing (with the `fill` chance); showing it draws the full-screen overlay, and its result is
// Finished when watched, Skipped when closed early, Failed when it stops with an error. Its
// settings are the "videoNetwork" kind of LocalAdSettings.
#include <functional>
#include <random>

#include "platform/core/EngineSystem.h"
#include "platform/services/LocalAdOverlay.h"
#include "platform/services/VideoAdNetwork.h"

namespace vp {

class LocalVideoAdNetwork : public EngineSystem, public VideoAdNetwork {
 public:
  AdKindSettings settings;

  LocalVideoAdNetwork();
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady() const override { return ready_ && settings.fill > 0 && !overlay_.open(); }
  bool Show(std::function<void(ShowResult)> result) override;
  void Update() override;
  void PressClose() { overlay_.Press(); }
  bool IsShowing() const { return overlay_.open(); }
  int shown() const { return shown_; }

 private:
  void Fetch();

  bool initialized_ = false;
  bool ready_ = false;
  bool fetching_ = false;
  double readyAt_ = 0;
  int shown_ = 0;
  LocalAdOverlay overlay_;
  LocalAdSettings all_;
  std::mt19937 rng_;
};

}  // namespace vp
