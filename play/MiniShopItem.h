#pragma once
// The in-run shop for one power-up, opened when its button has none left: pick a quantity and
// buy it with bananas (200 each, half with the mega sale); the items go straight into the saved
// counts. A purchase the store cannot save takes nothing.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class LabelLanguages;
struct Shop_Item;

class MiniShopItem : public vp::Component {
 public:
  static constexpr int kPrice = 200;

  vp::Handle<LabelLanguages> txtName, txtDesc;
  vp::Handle<vp::Text> txtNumberHaving, txtTotalPrice, txtMessage;
  vp::Handle<vp::GameObject> btnExit, btnBuy, btnIncre, btnDes;
  vp::Handle<vp::Image> imgItem;
  vp::Handle<vp::GameObject> handTutorial;
  // The item pictures by TypeItemBuy, used over the catalogue's image names (which have no art yet).
  std::vector<std::string> spriteItems;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart(TypeItemBuy type);
  void ActionExit();
  void ActionBuy();
  void ActionInce();
  void ActionDes();

  int number() const { return number_; }
  int megaSale() const { return megaSale_; }
  // What `number` items cost now (the mega-sale divisor applied, whole bananas).
  int Price() const { return number_ * kPrice / megaSale_; }
  bool CanAfford() const;

 private:
  void SetText();
  Shop_Item* record() const;
  void Close();

  int number_ = 1;
  int megaSale_ = 1;
  TypeItemBuy type_ = TypeItemBuy::Magnet;
};
