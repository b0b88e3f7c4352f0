#pragma once
// Decoration trigger: its skeleton stays hidden until the monkey enters, then plays AniName once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class SkeletonAnimation;
}

class ColiderCheck : public vp::Component {
 public:
  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;

  std::string AniName;
  vp::Handle<vp::SkeletonAnimation> skeAnimation;
};
