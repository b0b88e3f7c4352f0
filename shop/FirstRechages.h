#pragma once
// The first-purchase offer on the menu: before any purchase its button leads to the banana packs;
// after one it hands out the one-time gift of ten magnets, ten double bananas and ten shields.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;

class FirstRechages : public vp::Component {
 public:
  static constexpr int kGift = 10;

  vp::Handle<UIButton> btnFirstRechage, btnCloseFirstRechage;
  vp::Handle<vp::Text> txtDesc, txtButton;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  // False, with nothing given, when the gift was already taken or cannot be saved.
  bool GetFirstrechage();
  void LinkToShop();
};
