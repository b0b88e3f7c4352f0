#pragma once
// A banana pack tile: the pack's title, its banana amount, the store's localised price (retried
// every 0.1 s until the store knows it) and a buy button that hands the product to the store.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Text;
}
class UIButton;
struct Shop_Pack;

class BoxShopPack : public vp::Component {
 public:
  TypeNormalPack type = TypeNormalPack::Mini;
  vp::Handle<vp::Text> txtTitleName, txtBananaBonus, txtPrice;
  vp::Handle<UIButton> btnBuy;
  std::vector<vp::Handle<vp::GameObject>> ItemBonus;
  std::string productID;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  bool UpdateData(const std::string& productName);
  void SetItemBonus();
  void ActionBuy();
  void ReloadCost();

  const Shop_Pack* shop_Pack() const;
  std::string Name() const;

 private:
  vp::RoutineHandle retry_;
};
