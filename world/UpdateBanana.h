#pragma once
// The banana-total label of the menu screens; it also repairs a negative total.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class UpdateBanana : public vp::Component {
 public:
  vp::Handle<vp::Text> textValue;  // default: the text on this object

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void FixedUpdate() override;
};
