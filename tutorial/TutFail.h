#pragma once
// The box after a death in the tutorial: replay the tutorial, or go on to the chapter screen,
// which it does by itself when its 20-second real-time countdown runs out (held while a
// full-screen ad is open).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Image;
class Text;
}  // namespace vp

class TutFail : public vp::Component {
 public:
  vp::Handle<vp::Image> process;
  vp::Handle<vp::Text> textTime;
  float timeCooldown = 20;
  vp::Handle<vp::GameObject> btnReplay, btnNext;

  void Serialize(vp::Fields& f) override;
  void CallStart();
  void GameOver();
  void Replay();

  float countTime() const { return countTime_; }
  bool counting() const { return playTimeCool_; }
  // One step of the countdown by `realDelta` seconds.
  void Tick(float realDelta);

 private:
  float countTime_ = 0;
  bool playTimeCool_ = false;
  bool wired_ = false;
  bool left_ = false;
  vp::RoutineHandle countdown_;
};
