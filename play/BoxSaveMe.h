#pragma once
// The revive offer after a death: a 20-second real-time countdown (held while the banana-pack
// box or a video is open) during which the player revives with bananas, a Reborn item or a
// rewarded video, or gives up. Giving up or running out of time ends the run (GameOver).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Image;
class Text;
}  // namespace vp

class BoxSaveMe : public vp::Component {
 public:
  int coinSave = 500;
  float timeCooldown = 20;
  vp::Handle<vp::Image> process;
  vp::Handle<vp::Text> textTime;
  vp::Handle<vp::Image> myImageBut;
  std::string imgEnable, imgDisable;
  vp::Handle<vp::GameObject> btnBuyCoins, btnReborn, btnWacthAds, btnExit;
  // The Reborn button's count ("x1") and the line that explains a purchase that failed.
  vp::Handle<vp::Text> txtReborn, txtMessage;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void GameOver();

  void ButBuyCoinsClick();
  void ButRebornClick();
  void ButWatchAdsClick();
  void ButExitClick();
  // Closes the offer and brings the monkey back (a paid revive).
  void Revived();

  float countTime() const { return countTime_; }
  bool counting() const { return playTimeCool_; }

 private:
  void Tick(float realDelta);
  void ShowMessage(const std::string& key);
  void LogContinue(const std::string& reason);

  float countTime_ = 0;
  bool playTimeCool_ = false;
  bool over_ = false;
  vp::RoutineHandle countdown_, watcher_;
};
