#pragma once
// A special (premium) tile: hidden once owned, its price from the store (retried every second),
// its purchase handed to the store.
#include <string>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Text;
}
class UIButton;
struct Shop_Special;

class BoxShopSpecial : public vp::Component {
 public:
  TypeSpecialPack type = TypeSpecialPack::LuckyCharm;
  vp::Handle<vp::Text> txtTitle, txtDesc, txtPrice;
  vp::Handle<UIButton> btnBuy;
  std::string productID;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Hides the tile when its special is owned.
  void CheckActive();
  bool Owned() const;
  bool UpdateData(const std::string& productName);
  void ReloadCost();
  void ActionBuy();

  const Shop_Special* shop_Special() const;
  std::string Name() const;

 private:
  vp::RoutineHandle retry_;
};
