#pragma once
// The gift pop-up of a new player level: the box opens ("unlock"), then the gift is paid.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class ClipAnimator;
}

class PageGift : public vp::Component {
 public:
  vp::Handle<vp::GameObject> ItemReward;  // an image with a child text
  vp::Handle<vp::ClipAnimator> GiftAnimation;
  std::string audioShowItem;  // may be empty

  void Serialize(vp::Fields& f) override;
  void OnEnable() override;
  void OnDestroy() override;
  void SetItemReward(const std::string& sprite, int number);
  void ClosePageGift();
};
