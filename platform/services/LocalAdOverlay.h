#pragma once
// A full-screen ad of the local networks, drawn over the game: the creative, an "Ad" badge, a
// countdown, and a skip/close button ("BtnAdClose") that appears after `skipAfter`. It plays in
// real time, so a paused game does not hold it. Watched to the end it reports `finished` once;
// closing reports how it ended. The settings' outcome can skip or fail it by itself.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/services/LocalAdSettings.h"

namespace vp {

class GameObject;
class Text;

class LocalAdOverlay {
 public:
  enum class End { Finished, Skipped, Failed };
  struct Hooks {
    std::function<void()> finished;         // the whole ad was seen
    std::function<void(End)> closed;        // it is gone
    std::function<void()> leftApplication;  // the player followed the ad
  };

  // `title` names the kind ("Rewarded video", "Advertisement"); `rewarded` words the
  // countdown and skip button for a reward.
  void Open(const std::string& title, bool rewarded, const AdCreative& creative,
            const AdKindSettings& settings, Hooks hooks);
  // Moves the countdown on; the owning network calls it every frame.
  void Update();
  bool open() const { return open_; }
  // What the close/skip button does.
  void Press();
  double elapsed() const;

 private:
  void Finish(End end);
  void Destroy();

  bool open_ = false;
  bool rewarded_ = false;
  bool finished_ = false;
  bool failed_ = false;
  double startedAt_ = 0;
  double endedAt_ = 0;
  AdKindSettings settings_;
  Hooks hooks_;
  std::string url_;
  Handle<GameObject> root_, button_;
  Handle<Text> countdown_, buttonLabel_;
};

}  // namespace vp
