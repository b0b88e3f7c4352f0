#pragma once
// The small "not enough bananas" pop-up: yes leads to the pack tab (in the shop, or the shop
// opened on it), no closes it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;

class BoxBuyCoin : public vp::Component {
 public:
  bool additiveIAP = false;
  vp::Handle<vp::Text> txtTitle, txtDesc;
  vp::Handle<UIButton> btnYes, btnNo;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void ButYesClick();
  void ButNoClick();
  void SetTextBoxBuyCoins(const std::string& title, const std::string& desc);
};
