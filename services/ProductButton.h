#pragma once
// A generic store button: shows the price of the product named `Name` and buys it on a click.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Text;
}

class ProductButton : public vp::Component {
 public:
  std::string Name;
  vp::Handle<vp::Text> price;
  std::string productID;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the price; retries every second until the store knows it.
  void ReloadCost();
  // Finds the product by name and shows its price; false when that cannot be done yet.
  bool UpdateData(const std::string& productName);
  void OnClick();

 private:
  vp::RoutineHandle retry_;
};
