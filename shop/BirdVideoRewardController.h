#pragma once
// A bird that crosses a menu screen: it flies from one end to the other at a speed drawn per
// crossing (local units per frame), waits 4 s of real time at the far end, flies back and hides.
// What it carries (a watch-a-video button) is scene content.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class BirdVideoRewardController : public vp::Component {
 public:
  static inline BirdVideoRewardController* Bird = nullptr;
  static constexpr float kWait = 4;

  vp::Handle<vp::GameObject> leftEnd, rightEnd;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  bool canMove() const { return canMove_; }
  bool canBack() const { return canBack_; }
  bool runLeft() const { return runLeft_; }
  int direction() const { return random_; }
  float speed() const { return randomSpeed_; }
  vp::Vec2 target() const { return target_; }
  // The bird's local position (a UI bird's anchored position).
  vp::Vec2 Position() const;

 private:
  vp::Vec2 End(const vp::Handle<vp::GameObject>& end) const;
  void Place(vp::Vec2 p);
  float randomSpeed_ = 0.04f;
  bool runLeft_ = false;
  bool canBack_ = true;
  bool canMove_ = false;
  int random_ = 0;
  vp::Vec2 target_{};
};
