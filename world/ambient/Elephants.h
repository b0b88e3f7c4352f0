#pragma once
// The stomping elephant: dust or splashes at its feet near the monkey, and a camera shake when it
// comes into view.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace vp {
class SkeletonAnimation;
}

class Elephants : public vp::Component {
 public:
  static constexpr float kShakeInterval = 5;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnTriggerStay2D(vp::Collider2D& other) override;
  void OnBecameVisible() override;

  void EffectEarth();
  void EffectWater();
  // vl 1: the bottom effect, 0: the top one.
  void CreateEffect(int vl);
  float Distance() const;
  // Handles a skeleton event by name ("smoke_bot", "smoke_top").
  void OnAnimationEvent(const std::string& name);

  bool inWater() const { return inWater_; }

  vp::Handle<vp::SkeletonAnimation> skeletonAnimation;
  vp::Handle<vp::GameObject> ef_EarthTop, ef_EarthBot, ef_WaterTop, ef_WaterBot;
  std::string audio;
  vp::Handle<vp::GameObject> mask;

 private:
  void OnGroundContact(vp::Collider2D& other);
  void PlayAudio() const;

  vp::Handle<vp::GameObject> top_, bot_;
  bool inWater_ = false;
  bool shaken_ = false;
  float time = 0;
};
