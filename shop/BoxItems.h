#pragma once
// One consumable tile of the shop: title, description, owned count and a buy button that takes
// the price in bananas (halved under the mega sale) for one unit.
#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class UIButton;
struct Shop_Item;

class BoxItems : public vp::Component {
 public:
  TypeItemBuy type = TypeItemBuy::Magnet;
  vp::Handle<vp::Text> txtTitle, txtDesc, txtHaving, txtPrice;
  int megaSale = 1;
  vp::Handle<vp::Image> imgItem;
  vp::Handle<UIButton> btnBuy;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void UpdateText();
  void ActionBuy();

  Shop_Item* shop_Item() const;
  // What one unit costs now.
  int Price() const;
};
